/*
 * Checks camera projection and ray queries against boxes whose hit points can be worked out by
 * hand. The fixture's helpers build an object, place it and attach the collider or camera, and the
 * tests then cast rays at it through Physics or Physics2D. Boxes have a size of 1 unless a test
 * says otherwise, so a face normally lies 0.5 from the centre. Objects stay in the scene until the
 * test ends, so a test that reuses the same space disables earlier colliders first.
 */
#include "HeadlessFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include <cmath>

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class PhysicsTest : public testing_support::HeadlessFixture {
  protected:
    // The size is the collider's own and is multiplied by the scale of the transform and its
    // parents.
    BoxCollider* Box(const char* name, Vector3 position, Vector3 size = Vector3::one()) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* c = go->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    BoxCollider2D* Box2D(const char* name, Vector3 position, Vector2 size = Vector2::one()) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->size = size;
        return c;
    }
    // The object's name matters: Camera::main() prefers the enabled camera on an object called
    // Main Camera.
    Camera* MainCamera(Vector3 position, Vector3 euler) {
        GameObject* go = GameObject::Create("Main Camera");
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
    // A miss gives null, so hits and misses can both be checked with one comparison.
    GameObject* HitObject(const Ray& ray) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit) ? hit.gameObject() : nullptr;
    }
};

TEST_F(PhysicsTest, RayThroughTheScreenPointOfAWorldPointHitsTheBoxThere) {
    MainCamera({0, 100, -82}, {45, 0, 0});
    const Vector3 points[] = {{0, 0, 0}, {3, 1, 2}, {-4, 0.5f, -6}, {2.5f, 3, 10}};
    for (Vector3 p : points) {
        BoxCollider* box = Box("target", p, {0.5f, 0.5f, 0.5f});
        Vector3 screen = Camera::main()->WorldToScreenPoint(p);
        EXPECT_GT(screen.z, 0.0f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(screen), hit)) << p.x << "," << p.y;
        EXPECT_EQ(hit.collider, box);
        // The ray meets the surface, not the centre. Half the diagonal of a 0.5 cube is about
        // 0.43, so a hit on this box is within 0.5 of p.
        EXPECT_LT(Vector3::Distance(hit.point, p), 0.5f);
        // Otherwise this box could stand in front of a later target.
        box->SetEnabled(false);
    }
}

TEST_F(PhysicsTest, CameraProjectsAlongItsViewWithYUpAndOriginBottomLeft) {
    Camera* cam = MainCamera({0, 0, -10}, {0, 0, 0});
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 5});
    // The screen centre is at 270, 480, and z is the depth along the view: 5 - (-10) = 15.
    ExpectNear(centre, {270, 480, 15});
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 5}).y, 480.0f);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 5}).x, 270.0f);
    // The top edge of the screen is half the vertical field of view above the axis.
    float top = 15.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    // At depth 15 and a half angle of 30 degrees the top edge is about 8.66 units above the axis,
    // which lands on y = 960.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, top, 5}).y, 960.0f, 0.05f);

    Ray ray = cam->ScreenPointToRay({270, 480, 0});
    // The ray starts 0.3 in front of the camera, at z = -9.7, so hit distances count from there
    // and not from the camera.
    ExpectNear(ray.origin, {0, 0, -10 + 0.3f});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(PhysicsTest, MainCameraIsTheEnabledOneNamedMainCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = GameObject::Create("Side")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other);
    Camera* main = MainCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    main->SetEnabled(true);
    // The camera itself is enabled here; an inactive object is enough to rule it out.
    main->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), other);
}

TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    Ray down({0, 10, 0}, Vector3::down());
    BoxCollider* box = Box("box", {0, 0, 0});
    EXPECT_EQ(HitObject(down), &box->gameObject());

    box->SetEnabled(false);
    EXPECT_EQ(HitObject(down), nullptr);
    box->SetEnabled(true);
    box->gameObject().SetActive(false);
    EXPECT_EQ(HitObject(down), nullptr);
    box->gameObject().SetActive(true);

    GameObject* parent = GameObject::Create("parent");
    box->transform().SetParent(&parent->transform());
    // The box's own active flag stays on; a switched-off parent is enough to hide it from rays.
    parent->SetActive(false);
    EXPECT_EQ(HitObject(down), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(HitObject(down), &box->gameObject());
}

TEST_F(PhysicsTest, NearestOfSeveralWinsWhateverTheOrderAndMaxDistanceCuts) {
    // The far box is made first, so creation order alone would give the wrong answer.
    BoxCollider* far = Box("far", {0, 0, 10});
    BoxCollider* near = Box("near", {0, 0, 4});
    Ray forward({0, 0, 0}, Vector3::forward());

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, near);
    // The near box is centred at z = 4, so its front face is at 3.5.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    ExpectNear(hit.point, {0, 0, 3.5f});
    ExpectNear(hit.normal, {0, 0, -1});

    auto all = Physics::RaycastAll(forward);
    ASSERT_EQ(all.size(), 2u);
    // The results come sorted by distance, nearest first.
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);

    // A limit of 3 ends half a unit short of the face at 3.5.
    EXPECT_FALSE(Physics::Raycast(forward, hit, 3.0f));
    near->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, far);
}

TEST_F(PhysicsTest, RayStartingInsideABoxOrPointingAwayDoesNotHitIt) {
    Box("box", {0, 0, 0}, {2, 2, 2});
    RaycastHit hit;
    // The ray does cross the face at z = 1, but on its way out, and leaving a box is no hit.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 5}, Vector3::forward()), hit));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 5}, Vector3::back()), hit));
}

TEST_F(PhysicsTest, RotationScaleCentreAndParentScalePlaceTheBox) {
    // A unit box stretched 4 along x, then turned 90 degrees about y: it now runs along z.
    BoxCollider* box = Box("long", {0, 0, 0});
    box->transform().SetLocalScale({4, 1, 1});
    box->transform().SetEulerAngles({0, 90, 0});
    RaycastHit hit;
    // Before the turn the box reached x = 2, so this ray misses only if the rotation is applied
    // after the scale.
    EXPECT_FALSE(Physics::Raycast(Ray({1.5f, 10, 0}, Vector3::down()), hit));
    // The box now reaches z = 2, and its top is at y = 0.5, hence the distance of 9.5.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 1.5f}, Vector3::down()), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 1, 0});
    // Side face along x: the box is 1 wide there, so it is met at x = -0.5.
    ASSERT_TRUE(Physics::Raycast(Ray({-10, 0, 1}, Vector3::right()), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    ExpectNear(hit.normal, {-1, 0, 0});

    // A collider grown upwards from its base, as a pile's collider is, under a scaled parent.
    box->SetEnabled(false);
    GameObject* parent = GameObject::Create("node");
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("pile", &parent->transform());
    auto* pile = child->AddComponent<BoxCollider>();
    pile->size = {1, 1.6f, 1};
    pile->center = {0, 0.8f, 0};
    ASSERT_TRUE(Physics::Raycast(Ray({10, 10, 0}, Vector3::down()), hit));
    EXPECT_EQ(hit.collider, pile);
    // The collider spans y 0 to 1.6 in its own space, and the parent's scale of 2 puts the top at
    // 3.2.
    ExpectNear(hit.point, {10, 3.2f, 0});
    // The half width of 0.5 doubles to 1, so the box covers x from 9 to 11: 11.2 misses and 10.9
    // hits.
    EXPECT_FALSE(Physics::Raycast(Ray({11.2f, 10, 0}, Vector3::down()), hit));
    EXPECT_TRUE(Physics::Raycast(Ray({10.9f, 10, 0}, Vector3::down()), hit));
}

TEST_F(PhysicsTest, ZeroScaleBoxIsNeverHit) {
    BoxCollider* box = Box("flat", {0, 0, 0});
    // A zero scale cannot be inverted, so the box has no local space to test the ray in. The rays
    // below come along the flattened axis and across it.
    box->transform().SetLocalScale({1, 0, 1});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, Vector3::down()), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, Vector3::forward()), hit));
}

TEST_F(PhysicsTest, RayIntersection2DFindsTheNearestBoxCrossedAtItsPlane) {
    BoxCollider2D* back = Box2D("back", {0, 0, 5}, {2, 2});
    BoxCollider2D* front = Box2D("front", {1, 0, 2}, {1, 1});
    // At x 0.75, y 0.25 the ray passes through both boxes, so the answer depends on distance and
    // not on which was made first.
    Ray forward({0.75f, 0.25f, -10}, Vector3::forward());

    RaycastHit2D hit = Physics2D::GetRayIntersection(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, front);
    // A 2D box has no thickness; it is met at its plane, here z = 2, which is 12 from the start at
    // -10.
    EXPECT_NEAR(hit.distance, 12.0f, 1e-4f);
    EXPECT_EQ(hit.gameObject(), &front->gameObject());

    // The limit of 11 stops before the front plane at 12.
    EXPECT_EQ(Physics2D::GetRayIntersection(forward, 11.0f).collider, nullptr);
    // The front box begins at x = 0.5, so only the back one lies on this ray.
    EXPECT_EQ(Physics2D::GetRayIntersection(Ray({-0.75f, 0, -10}, Vector3::forward())).collider, back);
    EXPECT_FALSE(Physics2D::GetRayIntersection(Ray({1.5f, 1.5f, -10}, Vector3::forward())));
    // A ray parallel to the planes never crosses them, and the next one starts beyond both.
    EXPECT_FALSE(Physics2D::GetRayIntersection(Ray({0, 0, -10}, Vector3::right())));
    EXPECT_FALSE(Physics2D::GetRayIntersection(Ray({0, 0, 10}, Vector3::forward())));

    front->gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::GetRayIntersection(forward).collider, back);
    back->SetEnabled(false);
    EXPECT_FALSE(Physics2D::GetRayIntersection(forward));
}

TEST_F(PhysicsTest, RayIntersection2DHonoursRotationAndScaleInThePlane) {
    BoxCollider2D* box = Box2D("bar", {0, 0, 0}, {4, 1});
    box->transform().SetEulerAngles({0, 0, 90});
    // The bar now stands along y, and a zero z scale changes nothing in its plane.
    box->transform().SetLocalScale({1, 1, 0});
    // The length of 4 now covers y from -2 to 2 and the width covers x from -0.5 to 0.5, so 1.5
    // misses along x and hits along y.
    EXPECT_FALSE(Physics2D::GetRayIntersection(Ray({1.5f, 0, -1}, Vector3::forward())));
    EXPECT_TRUE(Physics2D::GetRayIntersection(Ray({0, 1.5f, -1}, Vector3::forward())));

    // A slanted camera ray crossing the plane inside the box.
    Vector3 through{0.2f, -1.8f, 0};
    Vector3 origin{3, 2, -6};
    // The direction is passed without being normalised, and the crossing at x 0.2, y -1.8 is just
    // inside the end of the bar.
    EXPECT_EQ(Physics2D::GetRayIntersection(Ray(origin, through - origin)).collider, box);
}

} // namespace
