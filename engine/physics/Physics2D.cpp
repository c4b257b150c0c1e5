/*
 * Finds the nearest 2D box under a 3D ray. Crosses meets the ray with the plane at the object's
 * world z, turns that point into local x and y, and tests it against the rectangle;
 * GetRayIntersection keeps the closest success, or returns an empty hit.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/AppServices.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

namespace {

bool Crosses(BoxCollider2D& box, const Ray& ray, float maxDistance, RaycastHit2D& hit) {
    if (std::fabs(ray.direction.z) < 1e-12f) {
        return false;
    }
    Transform& t = box.transform();
    // With origin z -10, direction z 0.5 and the object at z 0, t0 is 20.
    float t0 = (t.position().z - ray.origin.z) / ray.direction.z;
    if (t0 < 0.0f || t0 > maxDistance) {
        return false;
    }
    Vector3 world = ray.GetPoint(t0);
    // Local x and y from the x and y columns alone, so a zero z scale does no harm.
    Matrix4x4 m = t.localToWorldMatrix();
    Vector3 ax{m(0, 0), m(1, 0), m(2, 0)};
    Vector3 ay{m(0, 1), m(1, 1), m(2, 1)};
    Vector3 r = world - Vector3{m(0, 3), m(1, 3), m(2, 3)};
    // Solves r = x * ax + y * ay through dot products with both axes. For ax = (2,0,0), ay =
    // (0,1,0) and r = (3,0,0), det is 4 and local.x is 6 / 4 = 1.5. det vanishes when an axis has
    // no length or both are parallel.
    float xx = Vector3::Dot(ax, ax);
    float xy = Vector3::Dot(ax, ay);
    float yy = Vector3::Dot(ay, ay);
    float det = xx * yy - xy * xy;
    if (std::fabs(det) < 1e-12f) {
        return false;
    }
    float rx = Vector3::Dot(ax, r);
    float ry = Vector3::Dot(ay, r);
    Vector2 local{(rx * yy - ry * xy) / det, (ry * xx - rx * xy) / det};
    Vector2 half{std::fabs(box.size.x) * 0.5f, std::fabs(box.size.y) * 0.5f};
    // A point exactly on the edge counts as a hit.
    if (std::fabs(local.x - box.center.x) > half.x || std::fabs(local.y - box.center.y) > half.y) {
        return false;
    }
    hit.collider = &box;
    hit.point = Vector2{world.x, world.y};
    hit.distance = t0;
    return true;
}

} // namespace

Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

GameObject* RaycastHit2D::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance) {
    RaycastHit2D best;
    AppServices* app = AppServices::Current();
    if (!app) {
        return best;
    }
    RaycastHit2D candidate;
    for (BoxCollider2D* box : app->Get<PhysicsWorld>().Boxes2D()) {
        if (Crosses(*box, ray, maxDistance, candidate) && (!best || candidate.distance < best.distance)) {
            best = candidate;
        }
    }
    return best;
}

} // namespace engine
