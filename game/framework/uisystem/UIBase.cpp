/*
 * Links a screen to two ways of holding back input. InputBlocker switches the button shared by the
 * layer's screens, found through the parent canvas, while SetBlocksBoardInput works on a component
 * of the screen's own object. Both look up what they need when called, if it is not there yet.
 */
#include "game/framework/uisystem/UIBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WorldInputBlocker.h"

void UIBase::Awake() {
    FindInputBlocker();
}

void UIBase::FindInputBlocker() {
    engine::Transform* parent = transform().parent();
    if (!parent || parent->childCount() == 0) {
        _inputBlocker = nullptr;
        return;
    }
    _inputBlocker = parent->GetChild(0)->gameObject().GetComponent<engine::Button>();
}

void UIBase::InputBlocker(bool isBlock, engine::Delegate<void()> onBlockerClicked) {
    // Looks again, as there may have been no parent or no button at Awake.
    if (!_inputBlocker) {
        FindInputBlocker();
    }
    if (!_inputBlocker) {
        return;
    }
    if (onBlockerClicked) {
        if (isBlock) {
            _inputBlocker->onClick.Add(std::move(onBlockerClicked));
        } else {
            _inputBlocker->onClick.Remove(onBlockerClicked);
        }
    }
    _inputBlocker->gameObject().SetActive(isBlock);
}

void UIBase::SetBlocksBoardInput(bool block) {
    auto* blocker = GetComponent<engine::WorldInputBlocker>();
    if (!blocker) {
        // A screen without the component already counts as not blocking, so none is added.
        if (!block) {
            return;
        }
        blocker = gameObject().AddComponent<engine::WorldInputBlocker>();
    }
    blocker->SetEnabled(block);
}

bool UIBase::BlocksBoardInput() const {
    auto* blocker = GetComponent<engine::WorldInputBlocker>();
    return blocker && blocker->enabled();
}
