#pragma once
// A level record of the level container: its number, a name and the pool id of its template.
#include "game/gameplay/level/ILevelData.h"

#include <cstdint>
#include <string>
#include <utility>

class PrefabBaseLevelData : public ILevelData {
  public:
    PrefabBaseLevelData() = default;
    PrefabBaseLevelData(std::int32_t index, std::string name, std::string prefabPoolId)
        : Name(std::move(name)), PrefabPoolId(std::move(prefabPoolId)), _index(index) {}

    std::int32_t Index() const override { return _index; }

    std::string Name;
    std::string PrefabPoolId;

  private:
    std::int32_t _index = 0;
};
