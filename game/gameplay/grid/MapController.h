#pragma once
// The map object of a board (pool "Map"). Every cell hangs under cellParent, so moving it
// moves the whole board; when the map goes back to its pool cellParent returns to the world
// origin, so the next board is placed from there.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class MapController : public engine::Component {
  public:
    // Set by the template; read by nothing.
    engine::GameObject* frame = nullptr;
    // Set by the template, at the map's origin without rotation and with unit scale.
    engine::Transform* cellParent = nullptr;

    // Centres the board of x rows and y columns: cellParent to ((y - 1) x cellSize x -0.5,
    // 0, -4 - (x + cellSize)).
    void SetSize(int x, int y, float cellSize);

  protected:
    void OnDisable() override;
};
