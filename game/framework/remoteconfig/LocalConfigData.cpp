#include "game/framework/remoteconfig/LocalConfigData.h"

#include "engine/resources/AssetValues.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, LocalConfigData& data) {
    if (auto it = json.find("ActiveLevelNames"); it != json.end() && !it->is_null()) {
        data.ActiveLevelNames = it->get<std::vector<std::string>>();
    }
    if (auto it = json.find("StartLoopLevelIndex"); it != json.end()) {
        data.StartLoopLevelIndex = engine::AssetInt32(*it, "StartLoopLevelIndex");
    }
}
