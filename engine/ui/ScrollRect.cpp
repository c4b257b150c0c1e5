/*
 * Moves the content up and down by writing the y of its anchored position, which is also where the
 * current offset is kept. A finger down that the view takes starts tracking, enough vertical
 * movement turns that into a drag, and finger up ends both. The finger handlers run from Touch's
 * events while the view is enabled; Update handles the wheel and the limits whenever no drag is
 * on.
 */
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
    // clamp needs its upper bound at or above the lower one, which MaxScrollOffset ensures by
    // never going below 0.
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
    // A finger lifted while the view is disabled goes unheard, so tracking left on would make the
    // view refuse new presses once enabled again.
    _tracking = false;
    _dragging = false;
}

void ScrollRect::Update() {
    if (!_dragging && _content) {
        const Touch& touch = Touch::Instance();
        float offset = scrollOffset();
        if (const float wheel = touch.WheelDelta(); wheel != 0.0f) {
            // The first pointer over the view is enough; the break keeps a second one from
            // applying the same wheel movement twice.
            for (const Finger* f : touch.Fingers()) {
                if ((f->Source == FingerSource::Hover || f->Source == FingerSource::Mouse) &&
                    Takes(f->ScreenPosition)) {
                    // One step up from offset 200 gives 40; from 100 it gives -60, which
                    // SetScrollOffset brings to 0.
                    offset -= wheel * WheelStepUnits;
                    break;
                }
            }
        }
        // Also keeps the content within its ends when it has shrunk since the last move.
        SetScrollOffset(offset);
    }
}

bool ScrollRect::Takes(Vector2 screen) const {
    RectTransform* viewport = gameObject().rectTransform();
    if (!viewport || !viewport->WorldRect().Contains(screen)) {
        return false;
    }
    Graphic* hit = UISystem::Get().Raycast(screen);
    // The topmost hit must be on this object or below it, so a foreign graphic lying over the view
    // keeps the press. Raycast sees only raycast targets, so a backdrop outside any button must be
    // made one explicitly.
    return hit && (&hit->transform() == &transform() || hit->transform().IsChildOf(&transform()));
}

void ScrollRect::OnFingerDown(Finger* finger) {
    // The first finger owns the view until it lifts; others are ignored.
    if (_tracking || finger->Source == FingerSource::Hover || !Takes(finger->ScreenPosition)) {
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
        // Tested only until the drag starts, so the finger may later come back near its starting
        // point.
        if (std::fabs(moved) < DragThresholdPixels) {
            return;
        }
        _dragging = true;
        // From here the finger scrolls, so the button must forget it before finger up could count
        // as a click.
        UISystem::Get().CancelPress(_finger);
    }
    // Screen pixels become content units: 30 pixels at scale 2 move the content 15 from where it
    // stood at the press. A zero scale counts as 1 to avoid dividing by it.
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
