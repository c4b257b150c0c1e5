#include "game/gameplay/grid/GridManager.h"

#include "game/framework/installer/SystemLocator.h"

::GridManager* SystemLocator::GridManager() { return Resolve(ManagerEnums::GridManager, _gridManager); }

std::unique_ptr<IManager> GridManager::CreateSelf() const { return std::make_unique<GridManager>(); }

void GridManager::Initialize(GameInstaller&, ReadyCallback onReady) {
    _ready = true;
    onReady();
}
