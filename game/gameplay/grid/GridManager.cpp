/*
 * Owns one grid provider and passes the board operations on to it. Initialize must have chosen the
 * provider first, because those operations go through Provider(), which throws without one.
 */
#include "game/gameplay/grid/GridManager.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/gameplay/grid/GridProviderFactory.h"

#include <stdexcept>

::GridManager* SystemLocator::GridManager() {
    return Resolve(ManagerEnums::GridManager, _gridManager);
}

std::unique_ptr<IManager> GridManager::CreateSelf() const {
    return std::make_unique<GridManager>();
}

void GridManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    _gridProvider = GridProviderFactory::Create(gameInstaller.Customizer.GridProvider);
    if (!_gridProvider) {
        // onReady is not called on this path and _gridProvider stays null, so IsReady keeps
        // answering false.
        LogMissingProvider(ManagerEnums::GridManager, gameInstaller.Customizer.GridProvider);
        return;
    }
    // The wrapper holds a copy of onReady and tests it, so a provider may call its callback
    // unchecked even when onReady is empty.
    _gridProvider->Initialize([onReady] {
        if (onReady) {
            onReady();
        }
    });
}

IGridProvider& GridManager::Provider() const {
    if (!_gridProvider) {
        throw std::logic_error("GridManager is used before its Initialize");
    }
    return *_gridProvider;
}

void GridManager::InitializeMap(std::int32_t level) {
    Provider().InitializeMap(level);
}

void GridManager::RestartMap() {
    Provider().RestartMap();
}

void GridManager::ClearMap() {
    Provider().ClearMap();
}

std::vector<BaseNode*> GridManager::GetBaseNodes() {
    return Provider().GetBaseNodes();
}

Map* GridManager::GetMapData(std::int32_t level) {
    return Provider().GetMapData(level);
}
