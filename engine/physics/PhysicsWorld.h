#pragma once
// The live colliders of one Application (Application::Get<PhysicsWorld>()), in the order
// they were enabled. Colliders add and remove themselves; ray casts read these lists.
#include <vector>

namespace engine {

class BoxCollider;
class BoxCollider2D;

class PhysicsWorld {
  public:
    void Add(BoxCollider* c) { _boxes.push_back(c); }
    void Remove(BoxCollider* c);
    void Add(BoxCollider2D* c) { _boxes2D.push_back(c); }
    void Remove(BoxCollider2D* c);

    const std::vector<BoxCollider*>& Boxes() const { return _boxes; }
    const std::vector<BoxCollider2D*>& Boxes2D() const { return _boxes2D; }

  private:
    std::vector<BoxCollider*> _boxes;
    std::vector<BoxCollider2D*> _boxes2D;
};

} // namespace engine
