#pragma once
// Builds the game's main scene into the current Application: the main camera, the
// installer, the game controllers, the board's floor, the deck, the customer queue; the UI
// system makes its own root when it starts.
#include "engine/math/Vector3.h"

namespace content {

// Where the main camera looks at the board, deck and queue once the start move has ended,
// and where it stands behind the main menu before (farther back on the same line of sight).
inline constexpr engine::Vector3 CameraInPlay{0, 100, -82};
inline constexpr engine::Vector3 CameraAtMenu{0, 130, -103.9f};
inline constexpr engine::Vector3 CameraLookAt{0, 0, -8.5f};
// The view before the first frame; CameraFraming then sets the look and the field of view
// for the window's shape.
inline constexpr float CameraFieldOfView = 15.0f;

void BuildMainScene();

} // namespace content
