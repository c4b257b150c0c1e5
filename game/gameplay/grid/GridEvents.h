#pragma once
// The grid system's part of Events.
#include "game/framework/events/IEvent.h"

namespace engine {
class Transform;
}

namespace Events {

struct MapInitialized : IEvent {
    MapInitialized(int cols, int rows, float cellSize, engine::Transform* cellParentTransform)
        : Cols(cols), Rows(rows), CellSize(cellSize), CellParentTransform(cellParentTransform) {}
    int Cols;
    int Rows;
    float CellSize;
    // The scene transform under which the cells hang.
    engine::Transform* CellParentTransform;
};

} // namespace Events
