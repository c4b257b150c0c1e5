#include "content/script/BoardCells.h"

namespace content::script {

// The board's node lookup (GridHelper.GetNode) and the main camera answer here; without a
// board there is no cell.
std::optional<engine::Vector2> CellScreenPoint(int, int) {
    return std::nullopt;
}

} // namespace content::script
