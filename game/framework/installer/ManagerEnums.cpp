/*
 * Converts manager values to their names and back through one table indexed by the enum's value.
 */
#include "game/framework/installer/ManagerEnums.h"

#include <array>

namespace {

// The order must follow the enum: LevelManager = 3 is the fourth name. Swapping two entries would
// change both conversions without a compile error.
constexpr std::array<std::string_view, ManagerEnumsCount> Names = {
    "DataManager",     "EventManager",    "PoolManager",      "LevelManager",   "UIManager",
    "InputManager",    "ExchangeManager", "GridManager",      "SettingManager", "HapticManager",
    "TutorialManager", "ProductManager",  "AnalyticsManager", "AudioManager",   "RemoteConfigManager",
};

} // namespace

std::string ManagerEnumsName(ManagerEnums value) {
    auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && index < ManagerEnumsCount) {
        return std::string(Names[static_cast<size_t>(index)]);
    }
    return std::to_string(index);
}

// Matches the whole name by exact case; digits such as "3" give no value.
std::optional<ManagerEnums> ParseManagerEnums(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<ManagerEnums>(i);
        }
    }
    return std::nullopt;
}
