#pragma once
// The level provider: loads "LevelContainer", keeps its records and selects one by level
// number, wrapping levels past the last record back to the first. Ready within Initialize;
// without the container it warns "LevelContainer not found" and never reports ready.
// Initialize creates the scene object "LevelRoot".
#include "game/gameplay/level/ILevelProvider.h"
#include "game/gameplay/level/PrefabBaseLevelData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
class LevelContainer;
class SystemLocator;

class PrefabBaseLevelProvider final : public ILevelProvider {
  public:
    std::unique_ptr<ILevelProvider> CreateSelf() const override;
    ILevelData* CurrentLevelData() const override { return _currentLevelData; }
    void SetCurrentLevelData(ILevelData* levelData) override { _currentLevelData = levelData; }
    void Initialize(ReadyCallback onReady) override;
    // A level with no record (no records at all, or a level below 1) is one error and
    // leaves no record selected.
    void LoadLevel(std::int32_t levelIndex) override;
    // Hands the level root back to the pool of the selected record and clears the selection.
    void DisposeLevel() override;

  private:
    ILevelData* _currentLevelData = nullptr;
    LevelContainer* _levelContainer = nullptr;
    // Records of the container, which the engine's resources keep alive.
    std::vector<PrefabBaseLevelData*> _activeLevelDataList;
    engine::Transform* _levelRoot = nullptr;
    ::SystemLocator* _systemLocator = nullptr;
    std::int32_t _startLoopLevelIndex = 1;
    std::vector<std::string> _activeLevelNames;
};
