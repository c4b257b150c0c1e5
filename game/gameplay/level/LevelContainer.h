#pragma once
// The level records, loaded by the resource name "LevelContainer"
// (assets/Resources/LevelContainer.json):
//   {"LevelDataList": [{"Index": 1, "Name": "Level 1", "PrefabPoolId": "Level1"}, ...]}
// LevelDataList defaults to empty; each record needs all three fields. Anything else is
// refused with the field's path, and the load gives nothing.
#include "game/gameplay/level/PrefabBaseLevelData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

class LevelContainer {
  public:
    std::vector<PrefabBaseLevelData> LevelDataList;

    // The first record with that index; otherwise logs "LevelData not found! Key: <index>"
    // and gives null.
    PrefabBaseLevelData* GetLevelData(std::int32_t levelIndex);
};

void from_json(const nlohmann::json& json, LevelContainer& container);
