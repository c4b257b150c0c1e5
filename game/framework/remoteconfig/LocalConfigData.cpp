/*
 * Fills a LocalConfigData from parsed JSON field by field, so an absent key leaves whatever the
 * caller's object already held.
 */
#include "game/framework/remoteconfig/LocalConfigData.h"
#include "engine/core/JsonLimits.h"

#include "engine/resources/AssetValues.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void from_json(const nlohmann::json& json, LocalConfigData& data) {
    // Anything but an object would otherwise read as the defaults, with no word said.
    if (!json.is_object()) {
        throw std::invalid_argument("LocalConfigData: " + engine::ShownJson(json) + " is not an object");
    }
    if (auto it = json.find("ActiveLevelNames"); it != json.end() && !it->is_null()) {
        data.ActiveLevelNames = it->get<std::vector<std::string>>();
    }
    // Only a missing key is skipped here; unlike the list above, a null value still goes to
    // AssetInt32.
    if (auto it = json.find("StartLoopLevelIndex"); it != json.end()) {
        data.StartLoopLevelIndex = engine::AssetInt32(*it, "StartLoopLevelIndex");
    }
}
