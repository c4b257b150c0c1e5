/*
 * Casts rays against the enabled boxes by taking each ray into a box's local space and
 * intersecting it there with three pairs of parallel faces. Raycast and RaycastAll walk
 * PhysicsWorld's list and leave the geometry to RaycastBox, which fills its hit only on success.
 * Without a current application, both report nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/core/AppServices.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Determinant3x3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
           m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

bool RaycastBox(BoxCollider& box, const Ray& ray, RaycastHit& hit, float maxDistance) {
    Matrix4x4 toWorld = box.transform().localToWorldMatrix();
    // A box flattened by a zero scale has no inside to hit.
    if (std::fabs(Determinant3x3(toWorld)) < 1e-12f) {
        return false;
    }
    Matrix4x4 toLocal = toWorld.inverse();
    // The local direction is left unnormalised so that the ray parameter stays the world distance.
    Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
    Vector3 d = toLocal.MultiplyVector(ray.direction);

    // The ray is inside the box between its latest entry and its earliest exit over the three
    // axes. For a unit box at the local origin, o.z = -5 and d.z = 1 give 4.5 to 5.5 on z, so
    // tEnter becomes 4.5 if x and y do not narrow it.
    float tEnter = -Physics::Infinity;
    float tExit = Physics::Infinity;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float half = std::fabs(box.size[axis]) * 0.5f;
        float lo = box.center[axis] - half;
        float hi = box.center[axis] + half;
        // The ray runs parallel to these two faces, so dividing could give infinity or NaN. The
        // origin alone decides: outside them is a miss, between them the axis sets no limit.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo || o[axis] > hi) {
                return false;
            }
            continue;
        }
        float t0 = (lo - o[axis]) / d[axis];
        float t1 = (hi - o[axis]) / d[axis];
        // Entering through the low face means travelling towards +axis, so the face looks to -axis.
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) {
            return false;
        }
    }
    // A negative tEnter means that the ray starts inside the box or that the box lies behind it.
    // enterAxis is still -1 when the local direction is near zero on all three axes.
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) {
        return false;
    }
    // Normals map by the inverse transpose: row enterAxis of the world-to-local matrix.
    Vector3 n{toLocal(enterAxis, 0), toLocal(enterAxis, 1), toLocal(enterAxis, 2)};
    hit.collider = &box;
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = (n * enterSign).normalized();
    return true;
}

} // namespace

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    AppServices* app = AppServices::Current();
    if (!app) {
        return false;
    }
    bool found = false;
    RaycastHit candidate;
    for (BoxCollider* box : app->Get<PhysicsWorld>().Boxes()) {
        // The strict comparison lets the box earlier in the list keep a tie.
        if (RaycastBox(*box, ray, candidate, maxDistance) && (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    AppServices* app = AppServices::Current();
    if (!app) {
        return hits;
    }
    RaycastHit candidate;
    for (BoxCollider* box : app->Get<PhysicsWorld>().Boxes()) {
        if (RaycastBox(*box, ray, candidate, maxDistance)) {
            hits.push_back(candidate);
        }
    }
    // A stable sort leaves boxes at equal distances in list order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine
