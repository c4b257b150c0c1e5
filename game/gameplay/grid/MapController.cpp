#include "game/gameplay/grid/MapController.h"

#include "engine/scene/GameObject.h"

void MapController::SetSize(int x, int y, float cellSize) {
    if (!cellParent) {
        return;
    }
    // The depth adds the row count and the cell size; the board then lies in front of the
    // queue, towards the camera.
    const float horizontal = static_cast<float>(y - 1) * cellSize * -0.5f;
    const float depth = -4.0f - (static_cast<float>(x) + cellSize);
    cellParent->SetPosition({horizontal, 0.0f, depth});
}

void MapController::OnDisable() {
    if (cellParent) {
        cellParent->SetPosition(engine::Vector3::zero());
    }
}
