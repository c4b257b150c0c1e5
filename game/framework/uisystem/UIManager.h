#pragma once
// The screens (ManagerEnums::UIManager): each operation goes unchanged to the provider that
// the Customizer's UIProvider names (see BasicUIProvider). Ready when the provider has built
// its canvases and registry. Screen operations before the provider exists throw
// std::logic_error.
#include "game/framework/installer/IManager.h"
#include "game/framework/uisystem/IUIProvider.h"

#include <memory>
#include <string_view>

class UIManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _uiProvider != nullptr; }

    void Show(std::string_view uiType, std::shared_ptr<IBaseUIData> data = nullptr);
    void AddQueue(std::string_view uiType, std::shared_ptr<IBaseUIData> data = nullptr);
    void Switch(std::string_view uiType, std::shared_ptr<IBaseUIData> data = nullptr);
    void Hide(std::string_view uiType);
    void HideAll();
    void HideAll(std::string_view uiType);
    void HideAll(BaseUITypes baseUITypes);

    // The provider in use; null before Initialize or when the Customizer names none.
    IUIProvider* UIProvider() const { return _uiProvider.get(); }

  private:
    IUIProvider& Provider() const;

    std::unique_ptr<IUIProvider> _uiProvider;
};
