/*
 * Makes the provider chosen in the Customizer and forwards the screen operations to it. The
 * provider receives onReady itself, so it decides when, or whether, the callback runs. The
 * SystemLocator accessor for this manager is defined here too.
 */
#include "game/framework/uisystem/UIManager.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/uisystem/UIProviderFactory.h"

#include <stdexcept>

::UIManager* SystemLocator::UIManager() {
    return Resolve(ManagerEnums::UIManager, _uiManager);
}

std::unique_ptr<IManager> UIManager::CreateSelf() const {
    return std::make_unique<UIManager>();
}

void UIManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    _uiProvider = UIProviderFactory::Create(gameInstaller.Customizer.UIProvider);
    // onReady is not called on this path, and later screen operations throw.
    if (!_uiProvider) {
        LogMissingProvider(ManagerEnums::UIManager, gameInstaller.Customizer.UIProvider);
        return;
    }
    // The provider is stored before it is initialized, so code run by onReady can already call
    // Show on this manager.
    _uiProvider->Initialize(std::move(onReady));
}

IUIProvider& UIManager::Provider() const {
    // Throws here because the forwarding methods use the reference without a check of their own.
    if (!_uiProvider) {
        throw std::logic_error("UIManager is used before it is ready");
    }
    return *_uiProvider;
}

void UIManager::Show(std::string_view uiType, std::shared_ptr<IBaseUIData> data) {
    Provider().Show(uiType, std::move(data));
}
void UIManager::AddQueue(std::string_view uiType, std::shared_ptr<IBaseUIData> data) {
    Provider().AddQueue(uiType, std::move(data));
}
void UIManager::Switch(std::string_view uiType, std::shared_ptr<IBaseUIData> data) {
    Provider().Switch(uiType, std::move(data));
}
void UIManager::Hide(std::string_view uiType) {
    Provider().Hide(uiType);
}
void UIManager::HideAll() {
    Provider().HideAll();
}
void UIManager::HideAll(std::string_view uiType) {
    Provider().HideAll(uiType);
}
void UIManager::HideAll(BaseUITypes baseUITypes) {
    Provider().HideAll(baseUITypes);
}
