/*
 * Maps linear progress to eased progress without keeping any state. EaseEvaluate settles both ends
 * first and then switches on the curve, so the formulas and helpers only see t strictly between 0
 * and 1. Power, bounce and flash curves go through the helpers; the others are written out in
 * place. Where a curve is split at t = 0.5, both pieces give 0.5 there, and a changed constant
 * must keep that or the motion jumps.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// The sine's argument is 10t times this, so one swing takes 3 / 10 = 0.3 of t.
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

// Meant for small positive n: zero or a negative n skips the loop and gives 1.
float Pow(float x, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= x;
    }
    return r;
}

float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
// The factor 2^(n-1) makes the first half end at 0.5, and the second half is its mirror image. For
// n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f;
}

float OutBounce(float t) {
    // n is d squared, so the first arc reaches exactly 1 at t = 1 / d. Each later arc is the same
    // parabola, centred by its shift and raised so that it meets 1 at both edges: the second has
    // half-width 0.5 / d, and 0.25 + 0.75 = 1. Changing one constant alone breaks the joins.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float FlashPart(Ease ease, float s) {
    switch (ease) {
    case Ease::InFlash:
        return s * s;
    case Ease::OutFlash:
        return OutPow(s, 2);
    case Ease::InOutFlash:
        return InOutPow(s, 2);
    default:
        return s;
    }
}

// Odd parts run backwards. At t = 0.4, scaled is 1.2, so part 1 is 0.2 through: Flash gives 1 -
// 0.2 = 0.8 and InFlash 1 - 0.04 = 0.96.
float Flash(Ease ease, float t) {
    constexpr int parts = 3;
    float scaled = t * parts;
    int part = std::min(static_cast<int>(scaled), parts - 1);
    float v = FlashPart(ease, scaled - static_cast<float>(part));
    return part % 2 == 0 ? v : 1.0f - v;
}

} // namespace

// On a cache line of its own, so its speed does not change with what the linker puts
// before it (the tween benchmark compares loops that call it).
[[gnu::aligned(64)]] float EaseEvaluate(Ease ease, float t) {
    // The ends need their own answers because some formulas miss them: InExpo would give 2^-10 at
    // t = 0. Past 1, the circular curves would take the root of a negative number.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case Ease::OutSine:
        return std::sin(t * Mathf::PI * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
        // A quarter circle: t = 0.6 gives 1 - sqrt(0.64) = 0.2.
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
    case Ease::InElastic:
        return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic:
        // The 0.75 shift puts the sine at -1 for t = 0, which cancels the added 1 so the curve
        // starts from 0.
        return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
        return t < 0.5f
                   ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) * 0.5f
                   : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut) * 0.5f +
                         1.0f;
    case Ease::InBack:
        // Falls to about -0.1 near t = 0.42 before rising, so callers must accept values outside 0
        // to 1.
        return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        float u = 2.0f * t;
        if (t < 0.5f) {
            return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
        }
        // Moves u from 1..2 to -1..0, so the second half ends at u = 0, where only the 2 * 0.5 = 1
        // remains.
        u -= 2.0f;
        return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
    }
    case Ease::InBounce:
        // The out curve turned around in both time and value.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return Flash(ease, t);
    case Ease::Unset:
    case Ease::OutQuad:
    default:
        return OutPow(t, 2);
    }
}

} // namespace engine
