#pragma once
// Frames the board, the deck and the front customer for the window's shape: the main camera
// stays where it stands and turns only about its x axis (its look direction) and changes its
// field of view, so that the customer's hat sits just below the gameplay overlay's plates,
// the deck just above the bottom edge, and nothing of them runs off either side.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <span>

namespace content {

struct Framing {
    // Elevation of the look direction in degrees (negative looks down).
    float pitchDegrees = 0.0f;
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
};

// The look and field of view from `eye` for which the highest and lowest of `points` reach
// the heights `top` and `bottom` (normalised, -1 the bottom edge, 1 the top) and every point
// lies within `side` of the centre across (normalised too); a window too narrow for that
// widens the view and centres the points between top and bottom.
Framing FramePoints(engine::Vector3 eye, std::span<const engine::Vector3> points, float aspect, float top,
                    float bottom, float side);

// The points that must show: the front customer, its tray, the largest board and the deck.
std::span<const engine::Vector3> FramedPoints();

// The framing of the main scene's camera at its place in play for a screen of that size.
Framing FrameMainScene(engine::Vector2 screen);

class CameraFraming : public engine::Component {
  protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

  private:
    void Apply();

    engine::Vector2 _framedFor{-1, -1};
};

} // namespace content
