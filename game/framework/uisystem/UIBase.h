#pragma once
// The base of every screen: a component on the root of a screen template, shown and hidden
// by the UI system (BasicUIProvider). Shown and Hidden are one-shot: each runs the next time
// the screen finishes showing or hiding, then is cleared. A screen derives from one of the
// four layer bases (LayerBases.h) and calls the base's Show/Hide/OnShown/OnHidden from its
// overrides.
//
// Input: the layer's input blocker is the button on the first child of the layer canvas,
// found when the screen is created (Awake). A screen that must keep every press from the
// game while it is shown calls SetBlocksBoardInput(true); buttons on screens always keep
// their own presses from the game.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/uisystem/BaseUITypes.h"
#include "game/framework/uisystem/IBaseUIData.h"

#include <memory>

namespace engine {
class Button;
}

class UIBase : public engine::Component {
  public:
    engine::Event<> Shown;
    engine::Event<> Hidden;

    virtual BaseUITypes BaseUIType() const = 0;
    virtual void Hide() = 0;
    virtual void Show(std::shared_ptr<IBaseUIData> data) = 0;
    virtual void OnShown() = 0;
    virtual void OnHidden() = 0;
    // Shows (isBlock) or hides the layer's input blocker, adding or removing the click
    // listener when one is given.
    virtual void InputBlocker(bool isBlock, engine::Delegate<void()> onBlockerClicked = {});

    // While set and the screen is shown (its object active), no press reaches the game.
    void SetBlocksBoardInput(bool block);
    bool BlocksBoardInput() const;

    engine::Button* inputBlocker() const { return _inputBlocker; }

  protected:
    void Awake() override;

    engine::Button* _inputBlocker = nullptr;

  private:
    void FindInputBlocker();
};
