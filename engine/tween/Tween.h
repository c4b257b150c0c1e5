#pragma once
// A handle to one tween, made by the functions of Tweens.h.
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tween : public TweenControls<Tween> {
  public:
    using TweenControls::TweenControls;

    Tween& SetEase(Ease ease);
    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    // The duration given was a speed in units (degrees for rotations) per second; the
    // duration becomes distance / speed when the tween starts. Ignored inside sequences.
    Tween& SetSpeedBased(bool speedBased = true);
    // Swaps the ends: the target jumps to the end value now and tweens back to where it
    // was. Paths ignore it.
    Tween& From();
};

} // namespace engine
