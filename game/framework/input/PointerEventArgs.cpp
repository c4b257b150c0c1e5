/*
 * Turns a raw swipe direction into one of four or eight named directions. Both methods normalize
 * the vector first, so swipe length does not matter; the four-way one compares the components,
 * while the eight-way one rounds them and looks the result up in a table.
 */
#include "game/framework/input/PointerEventArgs.h"

#include <cmath>

namespace {

constexpr float NormalizeEpsilon = 1e-5f;
// Squared because it is compared with sqrMagnitude, which saves a square root.
constexpr float MatchEpsilonSquared = NormalizeEpsilon * NormalizeEpsilon;

engine::Vector2 Normalized(engine::Vector2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length > NormalizeEpsilon) {
        return {v.x / length, v.y / length};
    }
    return engine::Vector2::zero();
}

// Halves go to the even neighbour; independent of the floating-point rounding mode.
float RoundHalfToEven(float value) {
    const double v = value;
    double r = std::floor(v);
    const double fraction = v - r;
    // 0.5 stays at 0, 1.5 becomes 2 and -0.5 becomes 0.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) {
        r += 1.0;
    }
    return static_cast<float>(static_cast<int>(r));
}

} // namespace

SwipeDirection PointerSwipeDetectEventArgs::FourDirection() const {
    const engine::Vector2 n = Normalized(_direction);
    // Vertical wins a tie, so (3, 3) is Up; the test against zero lets a zero vector fall through
    // to None.
    if (std::fabs(n.y) >= std::fabs(n.x) && n.y != 0.0f) {
        return n.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
    }
    if (std::fabs(n.x) >= std::fabs(n.y)) {
        if (n.x > 0.0f) {
            return SwipeDirection::Right;
        }
        if (n.x < 0.0f) {
            return SwipeDirection::Left;
        }
    }
    return SwipeDirection::None;
}

SwipeDirection PointerSwipeDetectEventArgs::EightDirection() const {
    const engine::Vector2 n = Normalized(_direction);
    // A component that is not a number rounds to no integer; nothing matches it.
    if (!std::isfinite(n.x) || !std::isfinite(n.y)) {
        return SwipeDirection::None;
    }
    // A component counts once it exceeds 0.5, that is beyond 30 degrees from the other axis: (3,
    // 1) normalizes to about (0.95, 0.32) and gives Right, (3, 2) to about (0.83, 0.55) and gives
    // UpRight. A zero vector matches no entry.
    const engine::Vector2 r{RoundHalfToEven(n.x), RoundHalfToEven(n.y)};
    for (const auto& [direction, vector] : GetCardinalDirections()) {
        if ((r - vector).sqrMagnitude() < MatchEpsilonSquared) {
            return direction;
        }
    }
    return SwipeDirection::None;
}

const std::vector<std::pair<SwipeDirection, engine::Vector2>>&
PointerSwipeDetectEventArgs::GetCardinalDirections() {
    static const std::vector<std::pair<SwipeDirection, engine::Vector2>> table = {
        {SwipeDirection::Up, {0, 1}},         {SwipeDirection::Down, {0, -1}},
        {SwipeDirection::Right, {1, 0}},      {SwipeDirection::Left, {-1, 0}},
        {SwipeDirection::UpRight, {1, 1}},    {SwipeDirection::UpLeft, {-1, 1}},
        {SwipeDirection::DownRight, {1, -1}}, {SwipeDirection::DownLeft, {-1, -1}},
    };
    return table;
}
