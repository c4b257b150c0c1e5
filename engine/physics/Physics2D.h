#pragma once
// 2D queries against the live 2D box colliders of the current Application.
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

#include <limits>

namespace engine {

class BoxCollider2D;
class GameObject;
class Transform;

struct RaycastHit2D {
    // Null when nothing was hit.
    BoxCollider2D* collider = nullptr;
    Vector2 point;
    // World distance along the 3D ray to the collider's plane.
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
    GameObject* gameObject() const;
};

class Physics2D {
  public:
    // The nearest 2D box that the ray crosses at the box's own z plane, within maxDistance;
    // on equal distances the one enabled first. A ray parallel to the plane crosses nothing.
    static RaycastHit2D GetRayIntersection(const Ray& ray,
                                           float maxDistance = std::numeric_limits<float>::infinity());
};

} // namespace engine
