#include "game/gameplay/level/LevelManager.h"

#include "game/framework/installer/SystemLocator.h"

::LevelManager* SystemLocator::LevelManager() { return Resolve(ManagerEnums::LevelManager, _levelManager); }

std::unique_ptr<IManager> LevelManager::CreateSelf() const { return std::make_unique<LevelManager>(); }

void LevelManager::Initialize(GameInstaller&, ReadyCallback onReady) {
    _ready = true;
    onReady();
}
