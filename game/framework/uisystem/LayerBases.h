#pragma once
// The four layer bases. Each implements UIBase's operations the same way and differs only
// in its layer:
//   Show(data): activates the screen's object, then OnShown() (data is ignored here);
//   Hide():     OnHidden();
//   OnShown():  runs and clears Shown;
//   OnHidden(): runs and clears Hidden, then deactivates the screen's object.
#include "engine/scene/GameObject.h"
#include "game/framework/uisystem/UIBase.h"

template <BaseUITypes Layer> class LayerBase : public UIBase {
  public:
    BaseUITypes BaseUIType() const override { return Layer; }
    void Show(std::shared_ptr<IBaseUIData>) override {
        gameObject().SetActive(true);
        OnShown();
    }
    void Hide() override { OnHidden(); }
    void OnShown() override {
        Shown.Raise();
        Shown.Clear();
    }
    void OnHidden() override {
        Hidden.Raise();
        Hidden.Clear();
        gameObject().SetActive(false);
    }
};

class PanelBase : public LayerBase<BaseUITypes::Panel> {};
class PopupBase : public LayerBase<BaseUITypes::Popup> {};
class OverlayBase : public LayerBase<BaseUITypes::Overlay> {};
class BlockerBase : public LayerBase<BaseUITypes::Blocker> {};
