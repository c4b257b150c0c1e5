/*
 * Tracks a press from Press to Release and keeps the target image's tint matching the button's
 * state. Changes made through the button refresh the tint directly, while Update catches changes
 * in the groups or parents above by comparing two counters.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::Awake() {
    RefreshTint();
}

void Button::SetInteractable(bool value) {
    _interactable = value;
    if (!value) {
        _pressed = false;
    }
    RefreshTint();
}

void Button::SetTargetGraphic(Image* image) {
    // The old image would otherwise keep its pressed or disabled tint.
    if (_target && _target != image) {
        _target->SetTint(kNormalTint);
    }
    _target = image;
    // Stops the automatic lookup for good, even when image is null.
    _targetSet = true;
    RefreshTint();
}

bool Button::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(transform());
}

void Button::Press() {
    _pressed = IsInteractable();
    RefreshTint();
}

void Button::Release(bool click) {
    bool wasPressed = _pressed;
    _pressed = false;
    RefreshTint();
    // Interactability is asked again because it may have changed since the press. The event comes
    // last, so handlers find the button already released.
    if (click && wasPressed && IsInteractable()) {
        onClick.Raise();
    }
}

void Button::OnDisable() {
    _pressed = false;
    RefreshTint();
}

void Button::Update() {
    if (!_tinted || _seenGroupChanges != CanvasGroup::InteractableChanges() ||
        _seenParentChanges != Transform::ParentChanges()) {
        RefreshTint();
    }
}

void Button::RefreshTint() {
    // The image may be added after the button.
    if (!_targetSet && !_target) {
        _target = GetComponent<Image>();
    }
    if (!_target) {
        _tinted = false;
        return;
    }
    _tinted = true;
    _seenGroupChanges = CanvasGroup::InteractableChanges();
    _seenParentChanges = Transform::ParentChanges();
    // The button's own enabled state is left out, so disabling the component does not give the
    // disabled tint.
    if (!_interactable || !CanvasGroup::InteractableAt(transform())) {
        _target->SetTint(kDisabledTint);
    } else {
        _target->SetTint(_pressed ? kPressedTint : kNormalTint);
    }
}

} // namespace engine
