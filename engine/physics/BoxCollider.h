#pragma once
// An axis-aligned box in its object's local space, hit by Physics::Raycast while the
// component is enabled and its object active. center and size are local units; the
// object's full transform (position, rotation, scale) places the box in the world.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstddef>

namespace engine {

class PhysicsWorld;

class BoxCollider : public Component {
  public:
    Vector3 center;
    Vector3 size = Vector3::one();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    PhysicsWorld* _world = nullptr;
    std::size_t _slot = 0;
};

} // namespace engine
