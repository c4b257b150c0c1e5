/*
 * A manager with nothing to wait for: Initialize calls back before it returns.
 */
#include "game/ui/uisystem/UIManager.h"

#include "game/framework/installer/SystemLocator.h"

::UIManager* SystemLocator::UIManager() { return Resolve(ManagerEnums::UIManager, _uiManager); }

std::unique_ptr<IManager> UIManager::CreateSelf() const { return std::make_unique<UIManager>(); }

void UIManager::Initialize(GameInstaller&, ReadyCallback onReady) {
    // Set first, so code run by the callback already finds the flag set.
    _ready = true;
    onReady();
}
