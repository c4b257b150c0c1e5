#pragma once
// Where the main camera sees a board cell (row, column) of the current level, in screen
// pixels; nothing when there is no board, no such cell, no main camera, or no point of the
// cell (or of its pile) on screen.
#include "engine/math/Vector2.h"

#include <optional>

namespace content::script {

std::optional<engine::Vector2> CellScreenPoint(int row, int column);

} // namespace content::script
