/*
 * Reads the tutorial list into a container that is emptied first; a null list counts as a missing
 * one.
 */
#include "game/ui/tutorial/TutorialContainer.h"

#include "game/framework/utilities/AssetFields.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

void from_json(const nlohmann::json& json, TutorialContainer& container) {
    AssetFields::RequireObject(json, "TutorialContainer");
    container = TutorialContainer{};
    auto list = json.find("tutorials");
    if (list == json.end() || list->is_null()) {
        return;
    }
    AssetFields::RequireArray(*list, "tutorials");
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Puts the record's index path before its own message. Other exception types pass through
        // without it, and records read before the failure stay in the container.
        try {
            container.tutorials.push_back((*list)[i].get<Tutorial>());
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(AssetFields::Path("tutorials", i) + "." + e.what());
        }
    }
}
