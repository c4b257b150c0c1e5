#pragma once
// The live colliders of one Application (Application::Get<PhysicsWorld>()), in the order
// they were enabled. Colliders add and remove themselves, each through its own slot (see
// OrderedSlots); ray casts read these lists.
#include "engine/core/OrderedSlots.h"

#include <cstddef>
#include <vector>

namespace engine {

class BoxCollider;
class BoxCollider2D;

class PhysicsWorld {
  public:
    void Add(BoxCollider* c, std::size_t& slot) { _boxes.Add(c, slot); }
    void RemoveBox(std::size_t slot) { _boxes.Remove(slot); }
    void Add(BoxCollider2D* c, std::size_t& slot) { _boxes2D.Add(c, slot); }
    void RemoveBox2D(std::size_t slot) { _boxes2D.Remove(slot); }

    const std::vector<BoxCollider*>& Boxes() const { return _boxes.Items(); }
    const std::vector<BoxCollider2D*>& Boxes2D() const { return _boxes2D.Items(); }

  private:
    OrderedSlots<BoxCollider> _boxes;
    OrderedSlots<BoxCollider2D> _boxes2D;
};

} // namespace engine
