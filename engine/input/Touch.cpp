/*
 * Turns queued pointer events into fingers and raises the gesture callbacks from the Input phase.
 * The Inject functions just append to _pending; OnInput drops old fingers, resets the per-frame
 * state, applies the queue to _slots, classifies releases with the help of _taps, rebuilds _view
 * and then raises the events. _slots owns the fingers, while _view and the lists given to
 * callbacks hold plain pointers to them. The order matters: the last position must be saved before
 * new ones arrive, and Classify needs the frame's final position.
 */
#include "engine/input/Touch.h"

#include "engine/core/AppServices.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Frame times are sums of float deltas; a press of exactly TapSeconds must still count.
constexpr double TapTolerance = 1e-4;

} // namespace

Touch::Touch() : _app(AppServices::Current()) {
    if (_app) {
        _hook = _app->AddHook(FramePhase::Input, [this] { OnInput(); });
    }
}

Touch::~Touch() {
    if (_app) {
        _app->RemoveHook(_hook);
    }
}

Touch& Touch::Instance() {
    AppServices* app = AppServices::Current();
    if (!app) {
        throw std::logic_error("The touch layer needs a running Application");
    }
    return app->Get<Touch>();
}

void Touch::InjectDown(int index, Vector2 position, FingerSource source) {
    _pending.push_back({Kind::Down, index, position, source, 0.0f});
}

// The source stored for a move or a release is only a filler: Apply finds the held finger by
// index, so both work for mouse and simulated fingers too.
void Touch::InjectMove(int index, Vector2 position) {
    _pending.push_back({Kind::Move, index, position, FingerSource::Touch, 0.0f});
}

void Touch::InjectUp(int index, Vector2 position) {
    _pending.push_back({Kind::Up, index, position, FingerSource::Touch, 0.0f});
}

void Touch::InjectHover(Vector2 position) {
    _pending.push_back({Kind::Hover, HoverFingerIndex, position, FingerSource::Hover, 0.0f});
}

void Touch::InjectWheel(float delta) {
    _pending.push_back({Kind::Wheel, 0, {}, FingerSource::Mouse, delta});
}

bool Touch::Accepts(FingerSource source) const {
    switch (source) {
    case FingerSource::Touch:
        return UseTouch;
    case FingerSource::Mouse:
        return UseMouse;
    case FingerSource::Hover:
        return UseHover;
    case FingerSource::Simulated:
        return UseSimulator;
    }
    return false;
}

// A released finger stays in _slots until the next OnInput with Set false. Testing Set lets a new
// press on the same index start a fresh finger within the same frame.
Finger* Touch::FindHeld(int index) {
    for (Slot& s : _slots) {
        if (s.finger->Set && s.finger->Index == index && s.finger->Source != FingerSource::Hover) {
            return s.finger.get();
        }
    }
    return nullptr;
}

Finger* Touch::FindHover() {
    for (Slot& s : _slots) {
        if (s.finger->Source == FingerSource::Hover) {
            return s.finger.get();
        }
    }
    return nullptr;
}

void Touch::Apply(const Pending& p, double now) {
    switch (p.kind) {
    case Kind::Down: {
        if (!Accepts(p.source)) {
            return;
        }
        if (Finger* held = FindHeld(p.index)) {
            // Only the position changes; the start position, press time and tap count of the first
            // press are kept.
            held->ScreenPosition = p.position;
            return;
        }
        auto f = std::make_unique<Finger>();
        f->Index = p.index;
        f->Source = p.source;
        f->StartScreenPosition = f->LastScreenPosition = f->ScreenPosition = p.position;
        f->Set = true;
        f->Down = true;
        // Carries the tap count over when this press follows the last tap on the index closely
        // enough. After a tap released at 1.00 s, a press at 1.20 s starts with count 1 and
        // becomes 2 if it is a tap; a press at 1.30 s starts from 0.
        for (const TapRecord& t : _taps) {
            if (t.index == p.index && now - t.time <= TapSeconds + TapTolerance) {
                f->TapCount = t.count;
            }
        }
        _slots.push_back({std::move(f), now});
        return;
    }
    case Kind::Move:
        if (Finger* held = FindHeld(p.index)) {
            held->ScreenPosition = p.position;
        }
        return;
    case Kind::Up:
        if (Finger* held = FindHeld(p.index)) {
            held->ScreenPosition = p.position;
            // The slot is kept for the rest of the frame so that the update, tap, swipe and up
            // callbacks still receive the finger.
            held->Set = false;
            held->Up = true;
        }
        return;
    case Kind::Hover:
        if (!UseHover) {
            return;
        }
        if (Finger* hover = FindHover()) {
            hover->ScreenPosition = p.position;
        } else {
            // Set and Down stay false on a finger made here, so it gets OnFingerUpdate but none of
            // the press, release or gesture callbacks.
            auto f = std::make_unique<Finger>();
            f->Index = HoverFingerIndex;
            f->Source = FingerSource::Hover;
            f->StartScreenPosition = f->LastScreenPosition = f->ScreenPosition = p.position;
            _slots.push_back({std::move(f), now});
        }
        return;
    case Kind::Wheel:
        if (UseMouse) {
            // Wheel events within one frame add up; OnInput starts the sum again from zero.
            _wheel += p.wheel;
        }
        return;
    }
}

void Touch::Classify(Slot& slot, double now) {
    Finger& f = *slot.finger;
    double age = now - slot.downTime;
    f.Age = static_cast<float>(age);
    // Age is refreshed for every finger, but only a quick release goes further. One after 0.20 s
    // is classified below; one after 0.30 s is neither a tap nor a swipe.
    if (!f.Up || age > TapSeconds + TapTolerance) {
        return;
    }
    // This is the straight distance from press to release, not the path travelled: a finger that
    // goes 80 pixels out and comes back to within 10 is still a tap. Exactly 50 pixels is a swipe.
    if (f.SwipeScreenDelta().magnitude() < SwipeThresholdPixels) {
        f.Tap = true;
        auto it =
            std::find_if(_taps.begin(), _taps.end(), [&](const TapRecord& t) { return t.index == f.Index; });
        if (it == _taps.end()) {
            _taps.push_back({f.Index, now, 0});
            it = _taps.end() - 1;
        }
        // The count runs on only when this press began within the window of the last tap.
        it->count = f.TapCount + 1;
        it->time = now;
        f.TapCount = it->count;
    } else {
        f.Swipe = true;
    }
}

void Touch::RebuildView() {
    _view.clear();
    for (const Slot& s : _slots) {
        _view.push_back(s.finger.get());
    }
}

void Touch::OnInput() {
    double now = Time::StateOf(_app)->unscaledTime;

    // Fingers released last frame are gone; dropped kinds go silently.
    std::erase_if(_slots, [this](const Slot& s) {
        const Finger& f = *s.finger;
        // The hover finger has Set false while it is alive, so it is exempt from this test and
        // leaves only when its source is switched off.
        bool released = !f.Set && f.Source != FingerSource::Hover;
        return released || !Accepts(f.Source);
    });
    for (Slot& s : _slots) {
        Finger& f = *s.finger;
        // From here ScreenDelta() is zero until an event of this frame moves the finger.
        f.LastScreenPosition = f.ScreenPosition;
        f.Down = f.Up = f.Tap = f.Swipe = false;
    }
    _wheel = 0.0f;
    std::erase_if(_taps, [now](const TapRecord& t) { return now - t.time > TapSeconds + TapTolerance; });

    // Swapping leaves _pending empty, so what the callbacks below inject collects in a queue of
    // its own.
    std::vector<Pending> pending;
    pending.swap(_pending);
    for (const Pending& p : pending) {
        Apply(p, now);
    }
    for (Slot& s : _slots) {
        Classify(s, now);
    }
    RebuildView();

    // Callbacks may inject input; that waits for the next frame. Work on a copy of the view.
    std::vector<Finger*> fingers = _view;
    // A finger pressed and released between two Input phases has both Down and Up set and an age
    // of 0, so it goes through its down, update, tap or swipe, and up callbacks in this one frame.
    for (Finger* f : fingers) {
        if (f->Down) {
            OnFingerDown.Raise(f);
        }
    }
    for (Finger* f : fingers) {
        OnFingerUpdate.Raise(f);
    }
    for (Finger* f : fingers) {
        if (f->Tap) {
            OnFingerTap.Raise(f);
        }
    }
    for (Finger* f : fingers) {
        if (f->Swipe) {
            OnFingerSwipe.Raise(f);
        }
    }
    for (Finger* f : fingers) {
        if (f->Up) {
            OnFingerUp.Raise(f);
        }
    }
    std::vector<Finger*> held;
    for (Finger* f : fingers) {
        if (f->Set) {
            held.push_back(f);
        }
    }
    if (!held.empty()) {
        OnGesture.Raise(held);
    }
}

// Null entries are skipped in both the count and the sums. With fingers at x = 0 and 100 last
// frame and 0 and 200 now, the distances from the centre sum to 100 and 200, so the scale is 2.
// Sums serve as well as means because the count cancels out.
float Touch::GetPinchScale(const std::vector<Finger*>& fingers, float wheelSensitivity) const {
    float scale = 1.0f;
    Vector2 centre;
    Vector2 lastCentre;
    int n = 0;
    for (const Finger* f : fingers) {
        if (f) {
            centre += f->ScreenPosition;
            lastCentre += f->LastScreenPosition;
            ++n;
        }
    }
    if (n >= 2) {
        centre = centre / static_cast<float>(n);
        lastCentre = lastCentre / static_cast<float>(n);
        float spread = 0.0f;
        float lastSpread = 0.0f;
        for (const Finger* f : fingers) {
            if (f) {
                spread += Vector2::Distance(f->ScreenPosition, centre);
                lastSpread += Vector2::Distance(f->LastScreenPosition, lastCentre);
            }
        }
        // Fingers that all share one point, now or last frame, give no usable ratio, so the scale
        // stays 1.
        if (spread > 0.0f && lastSpread > 0.0f) {
            scale = spread / lastSpread;
        }
    }
    if (wheelSensitivity != 0.0f && _wheel != 0.0f) {
        // With a sensitivity of 0.1, one step gives 0.9 and one step back gives 1.1; 20 steps
        // would give -1 and are held at MinWheelFactor.
        scale *= std::max(1.0f - _wheel * wheelSensitivity, MinWheelFactor);
    }
    return scale;
}

} // namespace engine
