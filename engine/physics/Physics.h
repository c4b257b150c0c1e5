#pragma once
// 3D ray casts against the live box colliders of the current Application.
// A ray that starts inside a box does not hit that box (as in the usual engines).
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <limits>
#include <vector>

namespace engine {

class BoxCollider;
class GameObject;
class Transform;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    // Unit normal of the face that was hit, in world space.
    Vector3 normal;
    // World distance from the ray origin to point.
    float distance = 0.0f;

    Transform* transform() const;
    GameObject* gameObject() const;
};

class Physics {
  public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest box within maxDistance; on equal distances the one enabled first.
    // Returns false and leaves hit untouched when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity);
    // Every box within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity);
};

} // namespace engine
