#include "engine/ui/ScrollRect.h"

#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ScrollRect::scrollOffset() const {
    return _content ? _content->anchoredPosition().y : 0.0f;
}

float ScrollRect::MaxScrollOffset() const {
    RectTransform* viewport = gameObject().rectTransform();
    if (!_content || !viewport) {
        return 0.0f;
    }
    return std::max(0.0f, _content->rect().height - viewport->rect().height);
}

void ScrollRect::SetScrollOffset(float offset) {
    if (!_content) {
        return;
    }
    Vector2 p = _content->anchoredPosition();
    p.y = std::clamp(offset, 0.0f, MaxScrollOffset());
    _content->SetAnchoredPosition(p);
}

void ScrollRect::OnEnable() {
    Touch& touch = Touch::Instance();
    touch.OnFingerDown.Add(Delegate<void(Finger*)>::Bind<&ScrollRect::OnFingerDown>(this));
    touch.OnFingerUpdate.Add(Delegate<void(Finger*)>::Bind<&ScrollRect::OnFingerUpdate>(this));
    touch.OnFingerUp.Add(Delegate<void(Finger*)>::Bind<&ScrollRect::OnFingerUp>(this));
}

void ScrollRect::OnDisable() {
    Touch& touch = Touch::Instance();
    touch.OnFingerDown.Remove(Delegate<void(Finger*)>::Bind<&ScrollRect::OnFingerDown>(this));
    touch.OnFingerUpdate.Remove(Delegate<void(Finger*)>::Bind<&ScrollRect::OnFingerUpdate>(this));
    touch.OnFingerUp.Remove(Delegate<void(Finger*)>::Bind<&ScrollRect::OnFingerUp>(this));
    _tracking = false;
    _dragging = false;
}

void ScrollRect::Update() {
    // The content may have shrunk since the last drag.
    if (!_dragging && _content) {
        SetScrollOffset(scrollOffset());
    }
}

void ScrollRect::OnFingerDown(Finger* finger) {
    RectTransform* viewport = gameObject().rectTransform();
    if (_tracking || !viewport || finger->Source == FingerSource::Hover ||
        !viewport->WorldRect().Contains(finger->ScreenPosition)) {
        return;
    }
    Graphic* hit = UISystem::Get().Raycast(finger->ScreenPosition);
    if (!hit || !(&hit->transform() == &transform() || hit->transform().IsChildOf(&transform()))) {
        return;
    }
    _tracking = true;
    _dragging = false;
    _finger = finger->Index;
    _startOffset = scrollOffset();
}

void ScrollRect::OnFingerUpdate(Finger* finger) {
    if (!_tracking || finger->Index != _finger || !finger->Set) {
        return;
    }
    const float moved = finger->SwipeScreenDelta().y;
    if (!_dragging) {
        if (std::fabs(moved) < DragThresholdPixels) {
            return;
        }
        _dragging = true;
        UISystem::Get().CancelPress(_finger);
    }
    const float scale = transform().lossyScale().y;
    SetScrollOffset(_startOffset + moved / (scale != 0.0f ? scale : 1.0f));
}

void ScrollRect::OnFingerUp(Finger* finger) {
    if (_tracking && finger->Index == _finger) {
        _tracking = false;
        _dragging = false;
    }
}

} // namespace engine
