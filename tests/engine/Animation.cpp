/*
 * Checks animation and mesh rendering without a window. Triggers given to an Animator are
 * recorded, and one that names a state of its controller starts that state's clip, which then
 * poses the animator's own transform as frames are stepped. The scene's count of updating
 * components shows when an animator is in the update pass. The remaining tests cover blend shapes,
 * the built-in meshes and the list of live renderers. Expected values follow from the clip times
 * and a default step of 1/60 s.
 */
#include "HeadlessFixture.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class AnimationAndMeshes : public testing_support::HeadlessFixture {};

// Compares each axis within 1e-4, as poses built up over several steps carry rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(AnimationAndMeshes, TriggersAreRecordedInOrderAndStaySetUntilReset) {
    auto* animator = GameObject::Create("Customer")->AddComponent<Animator>();
    // Before any trigger: nothing recorded, nothing set, the rest pose.
    EXPECT_EQ(animator->LastTrigger(), "");
    EXPECT_TRUE(animator->RecentTriggers().empty());
    // Resetting a trigger that was not set is allowed and leaves no record.
    animator->ResetTrigger("_walk");
    EXPECT_FALSE(animator->IsTriggerSet("_walk"));
    EXPECT_EQ(animator->CurrentState(), "");
    EXPECT_EQ(animator->StateTime(), 0.0f);
    ExpectNear(animator->CurrentPose().scale, {1, 1, 1});
    animator->SetTrigger("_walk");
    animator->SetTrigger("_idle");
    // The repeated trigger is recorded again: the history keeps every call in order, while being
    // set is a plain yes or no for each name.
    animator->SetTrigger("_walk");
    Steps(3);
    EXPECT_EQ(animator->LastTrigger(), "_walk");
    EXPECT_EQ(std::vector<std::string>(animator->RecentTriggers().begin(), animator->RecentTriggers().end()),
              (std::vector<std::string>{"_walk", "_idle", "_walk"}));
    // This animator has no controller, so no state takes the triggers and they stay set through
    // the steps.
    EXPECT_TRUE(animator->IsTriggerSet("_idle"));
    // Resetting one trigger leaves the others set.
    animator->ResetTrigger("_idle");
    EXPECT_FALSE(animator->IsTriggerSet("_idle"));
    EXPECT_TRUE(animator->IsTriggerSet("_walk"));

    // The loop alone sets five more triggers than the history holds, so the three from above and
    // t0 to t4 are pushed out and t5 is the oldest left.
    for (size_t i = 0; i < Animator::MaxRecentTriggers + 5; ++i) {
        animator->SetTrigger(std::string("t").append(std::to_string(i)));
    }
    EXPECT_EQ(animator->RecentTriggers().size(), Animator::MaxRecentTriggers);
    EXPECT_EQ(animator->RecentTriggers().front(), "t5");
}

// UP lifts by 1 in 0.1 s and holds; DROP sinks to 0.5 while doubling the height in 0.2 s
// and returns to rest; SPIN turns about y once a second, for ever.
std::shared_ptr<AnimatorController> Controller(std::string rest = "") {
    auto c = std::make_shared<AnimatorController>();
    // A key is a time in seconds and a pose of position, turn in degrees and scale.
    c->states["UP"] = {{{0.1f, {{0, 1, 0}, {}, {1, 1, 1}}}}, ClipEnd::Hold};
    c->states["DROP"] = {{{0.2f, {{0, 0.5f, 0}, {}, {1, 2, 1}}}}, ClipEnd::ReturnToRest};
    // The last key, at 360 degrees, is the same rotation as the first, so the clip wraps without a
    // jump.
    c->states["SPIN"] = {
        {{0.0f, {}}, {0.5f, {{}, {0, 180, 0}, {1, 1, 1}}}, {1.0f, {{}, {0, 360, 0}, {1, 1, 1}}}},
        ClipEnd::Loop};
    // With a rest state named, the animator plays it when nothing else runs; with an empty name it
    // has no current state at rest.
    c->restState = std::move(rest);
    return c;
}

// A quaternion and its negative are the same rotation, so the dot product may be 1 or -1. A full
// turn of 360 degrees, for one, can come out as minus the identity.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-4f);
}

TEST_F(AnimationAndMeshes, TriggerStartsItsStateAtOnceAndIsConsumedWhileOthersStaySet) {
    GameObject* parent = GameObject::Create("Note");
    // The parent is moved off the origin so that the check further down can tell that the
    // animation left it alone.
    parent->transform().SetPosition({0, 5, 0});
    GameObject* model = GameObject::Create("Model", &parent->transform());
    model->transform().SetLocalPosition({1, 0, 0});
    auto* animator = model->AddComponent<Animator>();
    animator->SetController(Controller());
    EXPECT_EQ(animator->CurrentState(), "");

    animator->SetTrigger("UP");
    EXPECT_EQ(animator->CurrentState(), "UP");
    // A trigger that names a state is used up as it starts that state.
    EXPECT_FALSE(animator->IsTriggerSet("UP"));
    // The state has begun at time 0, so nothing moves until a frame passes.
    ExpectNear(model->transform().localPosition(), {1, 0, 0});
    // Three steps are 0.05 s, half of the 0.1 s lift, so the note is up by 0.5.
    Steps(3);
    // Offsets from the rest pose, on the animator's own object only.
    ExpectNear(model->transform().localPosition(), {1, 0.5f, 0});
    Steps(3);
    ExpectNear(model->transform().localPosition(), {1, 1, 0});
    // The clip ended with the steps above; its Hold ending keeps the last pose.
    Steps(10);
    ExpectNear(model->transform().localPosition(), {1, 1, 0});
    ExpectNear(parent->transform().position(), {0, 5, 0});

    // No state has this name, so the trigger stays set and the running state goes on.
    animator->SetTrigger("_test");
    EXPECT_TRUE(animator->IsTriggerSet("_test"));
    EXPECT_EQ(animator->CurrentState(), "UP");

    // DROP starts from the held lift.
    animator->SetTrigger("DROP");
    // Six steps are 0.1 s, half of DROP. The height goes from the held 1 towards 0.5 and is at
    // 0.75; the scale goes from 1 towards 2 and is at 1.5.
    Steps(6);
    ExpectNear(model->transform().localPosition(), {1, 0.75f, 0});
    ExpectNear(model->transform().localScale(), {1, 1.5f, 1});
    // Thirteen steps in all come to about 0.217 s. Twelve would land right on the 0.2 s end, where
    // rounding could decide the result.
    Steps(7);
    EXPECT_EQ(animator->CurrentState(), "");
    ExpectNear(model->transform().localPosition(), {1, 0, 0});
    ExpectNear(model->transform().localScale(), {1, 1, 1});
    EXPECT_EQ(animator->LastTrigger(), "DROP");
}

TEST_F(AnimationAndMeshes, LoopingClipWrapsAndDisablingGoesBackToRest) {
    GameObject* model = GameObject::Create("Model");
    // The tilt makes the order of multiplication matter: the clip's turn is applied within the
    // rest rotation, as rest * turn.
    model->transform().SetLocalEulerAngles({0, 0, 30});
    const Quaternion rest = model->transform().localRotation();
    auto* animator = model->AddComponent<Animator>();
    animator->SetController(Controller("SPIN"));
    EXPECT_EQ(animator->CurrentState(), "SPIN");
    // 75 steps are 1.25 s: one whole turn and a quarter of the next, hence 90 degrees.
    Steps(75);
    EXPECT_EQ(animator->CurrentState(), "SPIN");
    ExpectSameRotation(model->transform().localRotation(), rest * Quaternion::Euler(0, 90, 0));

    animator->SetTrigger("UP");
    Steps(6);
    ExpectNear(model->transform().localPosition(), {0, 1, 0});
    // A key is a whole pose: UP has no turn, so the quarter turn has gone back.
    ExpectSameRotation(model->transform().localRotation(), rest);

    // Disabling drops the UP state and puts the rest pose back at once, without waiting for a
    // frame.
    animator->SetEnabled(false);
    EXPECT_EQ(animator->CurrentState(), "SPIN");
    ExpectNear(model->transform().localPosition(), {0, 0, 0});
    ExpectSameRotation(model->transform().localRotation(), rest);
    Steps(30);
    ExpectSameRotation(model->transform().localRotation(), rest);
    animator->SetEnabled(true);
    // The clip starts again from 0 when enabled, so 30 steps, or 0.5 s, give half a turn. The time
    // spent disabled is not counted.
    Steps(30);
    ExpectSameRotation(model->transform().localRotation(), rest * Quaternion::Euler(0, 180, 0));
}

// Runs what the test gives it in its Update.
class Pull : public Component {
  public:
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        if (onUpdate) {
            // The function is taken out of the member before it is called, so it runs for one
            // frame only.
            std::exchange(onUpdate, nullptr)();
        }
    }
};

TEST_F(AnimationAndMeshes, AnAnimatorAtRestIsOutOfTheUpdatePassAndAdvancesAsBeforeOnceTriggered) {
    // The order in which these are created is their order in the update pass, which the timing
    // below depends on.
    auto* early = GameObject::Create("early")->AddComponent<Pull>();
    auto* first = GameObject::Create("first")->AddComponent<Animator>();
    auto* second = GameObject::Create("second")->AddComponent<Animator>();
    // With no controller the trigger starts nothing, so this animator stays out of the counts
    // below.
    GameObject::Create("bare")->AddComponent<Animator>()->SetTrigger("UP");
    auto* late = GameObject::Create("late")->AddComponent<Pull>();
    first->SetController(Controller());
    second->SetController(Controller());
    Step();
    const engine::Scene& scene = app->scene();
    EXPECT_EQ(scene.UpdatingCount(), 2u) << "only the two pulls";

    // Started in the pass ahead of its place, an animator advances in that frame; behind
    // it, from the next one: as when every animator ran each frame.
    early->onUpdate = [&] { first->SetTrigger("DROP"); };
    late->onUpdate = [&] { second->SetTrigger("DROP"); };
    // The first animator is triggered ahead of its place and advances by the whole 0.05 s; the
    // second is triggered after its place has passed and stays at 0.
    Step(0.05f);
    EXPECT_FLOAT_EQ(first->StateTime(), 0.05f);
    EXPECT_FLOAT_EQ(second->StateTime(), 0.0f);
    // The two pulls and the two animators now playing.
    EXPECT_EQ(scene.UpdatingCount(), 4u);
    Step(0.1f);
    EXPECT_FLOAT_EQ(first->StateTime(), 0.15f);
    EXPECT_FLOAT_EQ(second->StateTime(), 0.1f);
    // The first reaches 0.21 s, past the 0.2 s length of DROP, and goes to rest. The second, one
    // frame behind, is at 0.16 s.
    Step(0.06f);
    EXPECT_EQ(first->CurrentState(), "");
    EXPECT_EQ(second->CurrentState(), "DROP");
    EXPECT_EQ(scene.UpdatingCount(), 3u) << "back at rest, out of the pass";
    Step(0.06f);
    EXPECT_EQ(scene.UpdatingCount(), 2u);
    ExpectNear(second->transform().localScale(), {1, 1, 1});

    // A held pose stays in the pass; disabling returns to rest, and out.
    first->SetTrigger("UP");
    // UP is over after 0.1 s, but its held pose keeps the animator in the pass beside the two
    // pulls.
    Step(0.2f);
    EXPECT_EQ(scene.UpdatingCount(), 3u);
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(first->CurrentState(), "");
    EXPECT_EQ(scene.UpdatingCount(), 2u);
}

// A box whose blend shape moves each vertex by minus its own position, so full weight draws it
// into the origin and a weight of 50 leaves it at half size.
std::shared_ptr<Mesh> BagMesh() {
    std::shared_ptr<Mesh> mesh = Mesh::Box();
    std::vector<Vector3> shrink;
    for (Vector3 v : mesh->vertices) {
        shrink.push_back(v * -1.0f);
    }
    mesh->AddBlendShape("Close", shrink);
    return mesh;
}

TEST_F(AnimationAndMeshes, BlendShapeWeightsAreClampedAndBendTheDrawnVertices) {
    auto* bag = GameObject::Create("Bag")->AddComponent<SkinnedMeshRenderer>();
    // Without a mesh there are no shapes, so even index 0 is out of range.
    EXPECT_EQ(bag->blendShapeCount(), 0);
    EXPECT_THROW(bag->SetBlendShapeWeight(0, 50), std::out_of_range);

    std::shared_ptr<Mesh> mesh = BagMesh();
    bag->SetSharedMesh(mesh);
    ASSERT_EQ(bag->blendShapeCount(), 1);
    EXPECT_EQ(bag->GetBlendShapeWeight(0), 0.0f);
    bag->SetBlendShapeWeight(0, 50);
    EXPECT_EQ(bag->GetBlendShapeWeight(0), 50.0f);
    std::vector<Vector3> drawn;
    bag->GetDrawnVertices(drawn);
    ASSERT_EQ(drawn.size(), mesh->vertices.size());
    // Half of the full shift is added: v - 0.5v is 0.5v.
    EXPECT_EQ(drawn[0], mesh->vertices[0] * 0.5f);

    // Weights are held within 0 to 100, while a bad index throws.
    bag->SetBlendShapeWeight(0, 250);
    EXPECT_EQ(bag->GetBlendShapeWeight(0), 100.0f);
    bag->SetBlendShapeWeight(0, -3);
    EXPECT_EQ(bag->GetBlendShapeWeight(0), 0.0f);
    EXPECT_THROW(bag->GetBlendShapeWeight(1), std::out_of_range);
    EXPECT_THROW(bag->SetBlendShapeWeight(-1, 0), std::out_of_range);

    // A blend shape must move every vertex.
    EXPECT_THROW(mesh->AddBlendShape("Broken", {Vector3::zero()}), std::invalid_argument);
}

TEST_F(AnimationAndMeshes, PrimitiveMeshesAreUnitSizedCentredAndWoundTowardsTheirNormals) {
    for (const auto& mesh : {Mesh::Box(), Mesh::Quad(), Mesh::Cylinder(12)}) {
        // The winding check below reads normals by vertex index, so there must be one for each
        // vertex.
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size()) << mesh->name;
        ASSERT_EQ(mesh->triangles.size() % 3, 0u) << mesh->name;
        // Starts far outside a unit mesh, so the first vertex replaces both bounds.
        Vector3 lo{1e9f, 1e9f, 1e9f};
        Vector3 hi{-1e9f, -1e9f, -1e9f};
        for (Vector3 v : mesh->vertices) {
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], v[a]);
                hi[a] = std::max(hi[a], v[a]);
            }
        }
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(lo[a] + hi[a], 0.0f, 1e-5f) << mesh->name;
            // Each axis is one unit long or exactly flat, as a quad is along one axis.
            EXPECT_TRUE(std::abs(hi[a] - lo[a] - 1.0f) < 1e-5f || hi[a] == lo[a]) << mesh->name;
        }
        for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
            // A negative index would become a huge number in this cast and fail the range checks
            // that follow.
            auto at = [&](size_t k) { return static_cast<size_t>(mesh->triangles[t + k]); };
            ASSERT_LT(at(0), mesh->vertices.size());
            ASSERT_LT(at(1), mesh->vertices.size());
            ASSERT_LT(at(2), mesh->vertices.size());
            Vector3 a = mesh->vertices[at(0)];
            // The cross product of two edges points to the side the corners wind towards. Its dot
            // product with the summed corner normals is positive when they agree; a triangle with
            // no area gives 0 and fails too.
            Vector3 face = Vector3::Cross(mesh->vertices[at(1)] - a, mesh->vertices[at(2)] - a);
            Vector3 normal = mesh->normals[at(0)] + mesh->normals[at(1)] + mesh->normals[at(2)];
            EXPECT_GT(Vector3::Dot(face, normal), 0.0f) << mesh->name << " triangle " << t / 3;
        }
    }
}

TEST_F(AnimationAndMeshes, LiveRenderersAreListedWithTheirMeshColour) {
    auto mesh = Mesh::Quad();
    mesh->color = Color(1, 0, 0, 1);
    auto* renderer = GameObject::Create("Note")->AddComponent<MeshRenderer>(mesh, Color(1, 1, 1, 0.5f));
    const auto& listed = app->Get<RenderWorld>().Renderers();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], renderer);
    // The mesh colour is multiplied by the renderer's own: (1, 0, 0, 1) by (1, 1, 1, 0.5) gives
    // (1, 0, 0, 0.5).
    EXPECT_EQ(renderer->drawnColor(), Color(1, 0, 0, 0.5f));
    renderer->SetEnabled(false);
    EXPECT_TRUE(app->Get<RenderWorld>().Renderers().empty());
}

} // namespace
