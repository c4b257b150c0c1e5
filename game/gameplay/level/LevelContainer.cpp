/*
 * Reads the level records from JSON in file order and looks them up by their index. Reading checks
 * the shape first, then copies the records one by one, so a bad field stops the load at that
 * record. Repeated indices are accepted here, and the lookup then gives the earliest.
 */
#include "game/gameplay/level/LevelContainer.h"

#include "engine/core/Log.h"
#include "game/framework/utilities/AssetFields.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <utility>

// The pointer leads into LevelDataList itself, so adding or removing records can invalidate it.
PrefabBaseLevelData* LevelContainer::GetLevelData(std::int32_t levelIndex) {
    for (PrefabBaseLevelData& data : LevelDataList) {
        if (data.Index() == levelIndex) {
            return &data;
        }
    }
    engine::Log::Info("LevelData not found! Key: " + std::to_string(levelIndex));
    return nullptr;
}

void from_json(const nlohmann::json& json, LevelContainer& container) {
    using AssetFields::Member;
    using AssetFields::Path;
    AssetFields::RequireObject(json, "LevelContainer");
    // Drops earlier records, so reading into a used container replaces its list.
    container = LevelContainer{};
    auto list = json.find("LevelDataList");
    if (list == json.end()) {
        return;
    }
    AssetFields::RequireArray(*list, "LevelDataList");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = Path("LevelDataList", i);
        const nlohmann::json& record = (*list)[i];
        AssetFields::RequireObject(record, at);
        const std::int32_t index = AssetFields::Int(Member(record, "Index", at), Path(at, "Index"));
        std::string name = AssetFields::String(Member(record, "Name", at), Path(at, "Name"));
        std::string poolId =
            AssetFields::String(Member(record, "PrefabPoolId", at), Path(at, "PrefabPoolId"));
        container.LevelDataList.emplace_back(index, std::move(name), std::move(poolId));
    }
}
