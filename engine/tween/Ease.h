#pragma once
// The standard easing curves, numbered in their usual order (configuration stores the
// numbers; cast an int to Ease). Unset and unknown numbers mean OutQuad, the default.
// Back eases overshoot by 1.70158; elastic ones use amplitude 1 and period 0.3 (0.45 for
// InOut). The flash eases swing 0 -> 1 -> 0 -> 1 in three equal parts, each part linear
// (Flash), quadratic in (InFlash), out (OutFlash) or in-out (InOutFlash).

namespace engine {

enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

// The eased progress for t in [0, 1]: exactly 0 at t = 0 and exactly 1 at t = 1.
float EaseEvaluate(Ease ease, float t);

} // namespace engine
