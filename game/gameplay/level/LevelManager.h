#pragma once
// Placeholder until this system is built: reports ready inside Initialize and has no
// provider yet.
#include "game/framework/installer/IManager.h"

#include <memory>

class LevelManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _ready; }

    // The 1-based number of the level to play.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    void SetCurrentLevelIndex(int value) { _currentLevelIndex = value; }

  private:
    bool _ready = false;
    int _currentLevelIndex = 1;
};
