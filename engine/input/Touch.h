#pragma once
// The touch-gesture layer of one Application (Application::Get<Touch>() or Touch::Instance()).
//
// Feeding it: the backend (or a test) calls the Inject functions at any time; the calls are
// queued and applied in order by the Touch's next Input-phase hook, which then raises the
// callbacks, so every callback runs inside the frame loop, never inside an Inject call.
//   InjectDown(index, pos, source)  a press; a press on an index already held is a move;
//   InjectMove(index, pos)          a held finger moved (ignored for an index not held);
//   InjectUp(index, pos)            a held finger was released at pos;
//   InjectHover(pos)                where the mouse pointer is with no button held;
//   InjectWheel(delta)              mouse wheel steps this frame (positive away from the user).
// Input of a kind whose switch (UseTouch, UseMouse, UseHover, UseSimulator) is off is ignored,
// and fingers of that kind are dropped without callbacks at the next Input phase.
//
// Each frame the callbacks are raised in this order: OnFingerDown for fingers pressed this
// frame; OnFingerUpdate for every finger held, released this frame, or hovering; OnFingerTap
// and OnFingerSwipe for fingers released this frame; OnFingerUp; then OnGesture with the
// held fingers when there is at least one. Within each step fingers come in press order.
#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <vector>

namespace engine {

class AppServices;

class Touch {
  public:
    // A release within TapSeconds of the press is a tap when the finger moved less than
    // SwipeThresholdPixels from where it was pressed, and a swipe otherwise.
    static constexpr float TapSeconds = 0.25f;
    static constexpr float SwipeThresholdPixels = 50.0f;
    static constexpr int MouseFingerIndex = -1;
    static constexpr int HoverFingerIndex = -2;
    // The pinch factor of the wheel never drops below this, so a scale stays positive.
    static constexpr float MinWheelFactor = 0.01f;

    // Installs the Input-phase hook on the current Application.
    Touch();
    Touch(const Touch&) = delete;
    Touch& operator=(const Touch&) = delete;
    ~Touch();

    // The current Application's touch layer; throws std::logic_error without one.
    static Touch& Instance();

    bool UseTouch = true;
    bool UseMouse = true;
    bool UseHover = true;
    bool UseSimulator = true;

    Event<Finger*> OnFingerDown;
    Event<Finger*> OnFingerUpdate;
    Event<Finger*> OnFingerTap;
    Event<Finger*> OnFingerSwipe;
    Event<Finger*> OnFingerUp;
    Event<const std::vector<Finger*>&> OnGesture;

    void InjectDown(int index, Vector2 position, FingerSource source = FingerSource::Touch);
    void InjectMove(int index, Vector2 position);
    void InjectUp(int index, Vector2 position);
    void InjectHover(Vector2 position);
    void InjectWheel(float delta);

    // Every finger of this frame (held, released this frame, hovering), in press order.
    const std::vector<Finger*>& Fingers() const { return _view; }
    // Wheel steps applied this frame.
    float WheelDelta() const { return _wheel; }

    // How much the fingers spread apart this frame: their mean distance from their centre now
    // over the same at the end of the previous frame (1 with fewer than two fingers or no
    // change). With a non-zero wheelSensitivity the frame's wheel steps scale the result by
    // (1 - WheelDelta() * wheelSensitivity).
    float GetPinchScale(const std::vector<Finger*>& fingers, float wheelSensitivity = 0.0f) const;

  private:
    enum class Kind { Down, Move, Up, Hover, Wheel };
    struct Pending {
        Kind kind;
        int index;
        Vector2 position;
        FingerSource source;
        float wheel;
    };
    struct Slot {
        std::unique_ptr<Finger> finger;
        double downTime;
    };
    struct TapRecord {
        int index;
        double time;
        int count;
    };

    void OnInput();
    bool Accepts(FingerSource source) const;
    Finger* FindHeld(int index);
    Finger* FindHover();
    void Apply(const Pending& p, double now);
    void Classify(Slot& slot, double now);
    void RebuildView();

    AppServices* _app = nullptr;
    int _hook = 0;
    std::vector<Pending> _pending;
    std::vector<Slot> _slots;
    std::vector<Finger*> _view;
    std::vector<TapRecord> _taps;
    float _wheel = 0.0f;
};

} // namespace engine
