#pragma once
// A rectangle in its object's local x-y plane, found by Physics2D::GetRayIntersection
// while the component is enabled and its object active. The rectangle lies at the
// object's world z; center and size are local units.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <cstddef>

namespace engine {

class PhysicsWorld;

class BoxCollider2D : public Component {
  public:
    Vector2 center;
    Vector2 size = Vector2::one();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    PhysicsWorld* _world = nullptr;
    std::size_t _slot = 0;
};

} // namespace engine
