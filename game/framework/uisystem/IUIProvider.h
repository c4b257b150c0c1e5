/*
 * Lets UIManager drive the screens without knowing the concrete provider. One instance serves as a
 * prototype for making others, and a working one is initialized before screens are shown.
 */
#pragma once
// The UI provider contract: the layer canvases, the template registry and the screen
// operations (see BasicUIProvider).
#include "game/framework/installer/IManager.h"
#include "game/framework/uisystem/BaseUITypes.h"
#include "game/framework/uisystem/IBaseUIData.h"

#include <memory>
#include <string_view>

class IUIProvider {
  public:
    virtual ~IUIProvider() = default;
    // Const, because the factory calls it on prototypes it keeps unchanged.
    virtual std::unique_ptr<IUIProvider> CreateSelf() const = 0;
    virtual void Initialize(ReadyCallback onReady) = 0;
    virtual void Show(std::string_view uiType, std::shared_ptr<IBaseUIData> data) = 0;
    virtual void Hide(std::string_view uiType) = 0;
    virtual void AddQueue(std::string_view uiType, std::shared_ptr<IBaseUIData> data) = 0;
    virtual void Switch(std::string_view uiType, std::shared_ptr<IBaseUIData> data) = 0;
    virtual void HideAll() = 0;
    virtual void HideAll(std::string_view uiType) = 0;
    virtual void HideAll(BaseUITypes baseUITypes) = 0;
};
