/*
 * Turns a layer into the text BasicUIProvider uses for canvas names and template folders, such as
 * Panel in "UI/Panel".
 */
#include "game/framework/uisystem/BaseUITypes.h"

std::string BaseUITypesName(BaseUITypes type) {
    switch (type) {
    case BaseUITypes::Panel:
        return "Panel";
    case BaseUITypes::Popup:
        return "Popup";
    case BaseUITypes::Overlay:
        return "Overlay";
    case BaseUITypes::Blocker:
        return "Blocker";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
