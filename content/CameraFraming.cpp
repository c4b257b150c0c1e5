#include "content/CameraFraming.h"

#include "content/DeckBuilder.h"
#include "content/MainScene.h"
#include "content/ui/UIStyle.h"
#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {

namespace {

constexpr float Degrees = 180.0f / 3.14159265358979f;

engine::Vector3 Forward(float pitch) {
    return {0, std::sin(pitch), std::cos(pitch)};
}

// Finds x in [lo, hi] where a decreasing function crosses zero.
template <typename F> float Bisect(F f, float lo, float hi) {
    for (int i = 0; i < 60; ++i) {
        const float mid = 0.5f * (lo + hi);
        (f(mid) > 0.0f ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi);
}

} // namespace

Framing FramePoints(engine::Vector3 eye, std::span<const engine::Vector3> points, float aspect, float top,
                    float bottom, float side) {
    if (points.empty() || !(aspect > 0.0f) || !(top > bottom) || !(side > 0.0f)) {
        return {};
    }
    // Each point's elevation seen from the eye in the upright plane; a turn about x shifts
    // them all alike, so only the highest and the lowest matter for the height.
    float highest = -1e9f, lowest = 1e9f;
    for (engine::Vector3 p : points) {
        const engine::Vector3 d = p - eye;
        const float elevation = std::atan2(d.y, d.z);
        highest = std::max(highest, elevation);
        lowest = std::min(lowest, elevation);
    }
    // Where the highest and lowest land for a pitch and the tangent of half the view.
    auto heightOf = [](float elevation, float pitch, float halfTan) {
        return std::tan(elevation - pitch) / halfTan;
    };
    float pitch = Bisect([&](float p) { return std::tan(highest - p) / top + std::tan(p - lowest) / bottom; },
                         lowest, highest);
    float halfTan = std::tan(highest - pitch) / top;
    // Across: the widest point sets the least view that keeps it within the side.
    auto needed = [&](float p) {
        float t = 0.0f;
        for (engine::Vector3 q : points) {
            const engine::Vector3 d = q - eye;
            const float depth = engine::Vector3::Dot(d, Forward(p));
            if (depth > 0.0f) {
                t = std::max(t, std::fabs(d.x) / (depth * aspect * side));
            }
        }
        return t;
    };
    for (int i = 0; i < 4 && needed(pitch) > halfTan; ++i) {
        halfTan = needed(pitch);
        const float middle = 0.5f * (top + bottom);
        pitch = Bisect(
            [&](float p) {
                return 0.5f * (heightOf(highest, p, halfTan) + heightOf(lowest, p, halfTan)) - middle;
            },
            lowest - 0.5f, highest + 0.5f);
    }
    return {pitch * Degrees, 2.0f * std::atan(halfTan) * Degrees};
}

std::span<const engine::Vector3> FramedPoints() {
    // Half the board's width (7 cells of 1.5), its far edge (the back row of a 6-row board)
    // and its near edge; the deck's mat; the tray's front corners; the customer's hat.
    constexpr float Board = 5.25f, Far = -3.25f, Near = -12.25f, Deck = 6.2f;
    static const std::array<engine::Vector3, 10> points = {{
        {0, 4.5f, -0.9f},
        {0, 4.5f, 0.9f},
        {-2.4f, 0.9f, -2.45f},
        {2.4f, 0.9f, -2.45f},
        {-Board, 0, Far},
        {Board, 0, Far},
        {-Board, 0, Near},
        {Board, 0, Near},
        {-Deck, 0, DeckZ - 1.2f},
        {Deck, 0, DeckZ - 1.2f},
    }};
    return points;
}

Framing FrameMainScene(engine::Vector2 screen) {
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f)) {
        return {};
    }
    // Screen pixels per reference pixel, as the canvases scale.
    const float scale = std::min(screen.x / ui::ReferenceResolution.x, screen.y / ui::ReferenceResolution.y);
    constexpr float Gap = 24.0f, BottomMargin = 40.0f, SideMargin = 24.0f;
    const float top = 1.0f - 2.0f * (ui::OverlayDepth + Gap) * scale / screen.y;
    const float bottom = -1.0f + 2.0f * BottomMargin * scale / screen.y;
    const float side = 1.0f - 2.0f * SideMargin * scale / screen.x;
    return FramePoints(CameraInPlay, FramedPoints(), screen.x / screen.y, top, bottom, side);
}

void CameraFraming::Apply() {
    // Runs every frame: the camera is looked up only when the screen changed.
    const engine::Vector2 screen = engine::Screen::size();
    if (screen == _framedFor) {
        return;
    }
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) {
        return;
    }
    _framedFor = screen;
    const Framing framing = FrameMainScene(screen);
    camera->fieldOfView = framing.fieldOfView;
    transform().SetRotation(engine::Quaternion::LookRotation(Forward(framing.pitchDegrees / Degrees)));
}

} // namespace content
