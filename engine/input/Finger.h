#pragma once
// One pointer known to the touch layer: a touch, the mouse button, the hovering mouse, or a
// simulated finger. Positions are screen pixels, origin bottom-left. The Touch layer owns
// every Finger; a pointer to one stays valid until the Input phase after the finger goes up.
#include "engine/math/Vector2.h"

namespace engine {

enum class FingerSource { Touch, Mouse, Hover, Simulated };

struct Finger {
    // The backend's id of the pointer; Touch::MouseFingerIndex for the mouse button.
    int Index = 0;
    FingerSource Source = FingerSource::Touch;
    Vector2 StartScreenPosition;
    // Where the finger was at the end of the previous frame (at the press on its first frame).
    Vector2 LastScreenPosition;
    Vector2 ScreenPosition;
    // Seconds of unscaled time since the press.
    float Age = 0.0f;
    // Taps in a row on this index, each within Touch::TapSeconds of the one before; 0 until the first.
    int TapCount = 0;
    // Touching the screen (false for the hover finger and after release).
    bool Set = false;
    // Went down this frame.
    bool Down = false;
    // Went up this frame.
    bool Up = false;
    // Released this frame as a tap, or as a swipe.
    bool Tap = false;
    bool Swipe = false;

    bool IsActive() const { return Set; }
    // Movement during this frame.
    Vector2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
    // Movement since the press.
    Vector2 SwipeScreenDelta() const { return ScreenPosition - StartScreenPosition; }
};

} // namespace engine
