#pragma once
// Level progress (ManagerEnums::LevelManager): the 1-based number of the level to play.
// Initialize reads it from the saved State part ("CurrentLevel"), or on the very first start
// stores 1 and saves; so the data manager must be registered first (list it before this
// one). Ready when its provider is, which needs the "LevelContainer" asset.
#include "game/framework/installer/IManager.h"
#include "game/gameplay/level/ILevelProvider.h"

#include <cstdint>
#include <memory>

class LevelManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _levelProvider != nullptr; }

    std::int32_t CurrentLevelIndex() const { return _currentLevelIndex; }
    void SetCurrentLevelIndex(std::int32_t value) { _currentLevelIndex = value; }

    // One level further, stored and saved; there is no upper bound.
    void LevelComplete();
    // -1 selects the record of CurrentLevelIndex.
    void LoadLevel(std::int32_t levelIndex = -1);
    void DisposeLevel();
    ILevelData* CurrentLevelData() const;

  private:
    void StoreCurrentLevel(GameInstaller& gameInstaller);

    std::unique_ptr<ILevelProvider> _levelProvider;
    std::int32_t _currentLevelIndex = 0;
};
