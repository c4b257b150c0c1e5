/*
 * Runs tweens on transforms frame by frame and compares the resulting positions and rotations with
 * values worked out by hand. A test starts a tween, advances the fixture with Step or Steps, and
 * reads the transform back. The step counts rest on 60 frames per second, so 15 steps are a
 * quarter of a second. Counts within one test add up, because the tween carries on from the
 * previous check.
 */
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

#include <vector>

using namespace engine;

class TweensMotion : public testing_support::HeadlessFixture {
  protected:
    Transform& NewTransform() { return GameObject::Create("tweened")->transform(); }
};

namespace {

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares by angle, not by component, because a quaternion and its negation describe the same
// rotation. The limit is a tenth of a degree.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.1f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

} // namespace

// Paths move at constant speed along the sampled curve: each waypoint is reached at its
// share of the path's length.
TEST_F(TweensMotion, PathReachesEachWaypointAtItsShareOfTheLength) {
    Transform& t = NewTransform();
    // On a line, so the length shares are 1/6, 3/6 and 6/6 of 1.2 s.
    engine::Tweens::LocalPath(t, {{1, 0, 0}, {3, 0, 0}, {6, 0, 0}}, 1.2f, PathType::CatmullRom,
                              PathMode::Full3D, 10)
        .SetEase(Ease::Linear);
    // 12 steps are 0.2 s, one sixth of 1.2 s; the next checks fall at 36 steps (three sixths) and
    // 72 steps (the end).
    Steps(12);
    ExpectNear(t.localPosition(), {1, 0, 0}, 1e-3f);
    Steps(24);
    ExpectNear(t.localPosition(), {3, 0, 0}, 1e-3f);
    Steps(36);
    // The end point is compared exactly, without a tolerance: a finished path must land on its
    // last waypoint.
    EXPECT_EQ(t.localPosition(), (Vector3{6, 0, 0}));
}

TEST_F(TweensMotion, ArchedPathCurvesThroughItsTopInThreeDimensionsAndEndsExactly) {
    Transform& t = NewTransform();
    // A symmetric arch: the top lies at half the length.
    const Vector3 top{1, 2.5f, 1};
    const Vector3 end{2, 0, 2};
    int completed = 0;
    engine::Tweens::LocalPath(t, {top, end}, 0.5f, PathType::CatmullRom, PathMode::Full3D, 10)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    // 0.1 s of 0.5 s, a fifth of the length and so well before the top.
    Steps(6);
    Vector3 early = t.localPosition();
    // On a curve, not on the straight line to the top.
    Vector3 onChord = top * (Vector3::Dot(early, top) / top.sqrMagnitude());
    EXPECT_GT(Vector3::Distance(early, onChord), 0.05f);
    EXPECT_GT(early.z, 0.0f);
    // 6 + 9 = 15 steps, half the time and therefore half the length.
    Steps(9);
    ExpectNear(t.localPosition(), top);
    Steps(15);
    EXPECT_EQ(t.localPosition(), end);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensMotion, BanknoteFlightEndsAtTheStackWithItsTurnDone) {
    Transform& stack = NewTransform();
    stack.SetPosition({4, 0, 0});
    Transform& note = NewTransform();
    note.SetParent(&stack);
    // Set after the parenting, so that it counts from the stack: local (-4, 1, 0) under a stack at
    // x = 4 is x = 0 in the world.
    note.SetLocalPosition({-4, 1, 0});
    Quaternion before = note.localRotation();
    const Vector3 start = note.localPosition();
    const Vector3 land{0, 0.6f, 0};
    // Midway between start and landing, 2.5 above the higher of the two: here (-2, 3.5, 0).
    const Vector3 top{(start.x + land.x) / 2, std::max(start.y, land.y) + 2.5f, (start.z + land.z) / 2};
    bool landed = false;
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalPath(note, {top, land}, 0.5f, PathType::CatmullRom, PathMode::Full3D, 10)
                    .SetEase(Ease::OutQuad))
        .Join(engine::Tweens::LocalRotate(note, {360, 0, 0}, 0.3f, RotateMode::LocalAxisAdd))
        .OnComplete([&] { landed = true; });
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 * 360 = 270 degrees.
    Steps(9); // half of the turn's time; the default out-quad has done three quarters
    ExpectSameRotation(note.localRotation(), before * Quaternion::AngleAxis(270, Vector3::right()));
    // 9 + 21 = 30 steps, the full 0.5 s of the path. The joined turn takes 18 steps, so it is over
    // well before the landing.
    Steps(21);
    EXPECT_TRUE(landed);
    EXPECT_EQ(note.localPosition(), land);
    ExpectSameRotation(note.localRotation(), before);
}

TEST_F(TweensMotion, RotationModesTurnTheExpectedWay) {
    struct Case {
        const char* name;
        Vector3 euler;
        RotateMode mode;
        // Expected z angles in degrees. The end alone can't tell the modes apart, since 360 looks
        // like 0 and 270 like -90; the quarter and half values show which way the turn went.
        float zAtQuarter, zAtHalf, zAtEnd;
    };
    const Case cases[] = {
        {"beyond 360 makes a full turn", {0, 0, 360}, RotateMode::FastBeyond360, 90, 180, 360},
        {"fast takes the short way", {0, 0, 270}, RotateMode::Fast, -22.5f, -45, -90},
        {"fast does not turn to 360", {0, 0, 360}, RotateMode::Fast, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new transform for each case, so that no turn starts from the previous result.
        Transform& t = NewTransform();
        engine::Tweens::LocalRotate(t, c.euler, 1.0f, c.mode).SetEase(Ease::Linear);
        Steps(15);
        ExpectSameRotation(t.localRotation(), Quaternion::Euler(0, 0, c.zAtQuarter));
        Steps(15);
        ExpectSameRotation(t.localRotation(), Quaternion::Euler(0, 0, c.zAtHalf));
        Steps(30);
        ExpectSameRotation(t.localRotation(), Quaternion::Euler(0, 0, c.zAtEnd));
    }
}

TEST_F(TweensMotion, LocalAxisAddTurnsAboutTheTargetsOwnAxis) {
    Transform& t = NewTransform();
    const Quaternion start = Quaternion::Euler(0, 45, 30);
    t.SetLocalRotation(start);
    engine::Tweens::LocalAxisAdd(t, Vector3::right(), 360.0f, 1.0f).SetEase(Ease::Linear);
    Steps(15);
    // Multiplying on the right turns about the target's own axis, on the left about the parent's.
    // The tilted start makes the two products differ.
    ExpectSameRotation(t.localRotation(), start * Quaternion::AngleAxis(90, Vector3::right()));
    // About the local axis, not the parent's.
    EXPECT_GT(Quaternion::Angle(t.localRotation(), Quaternion::AngleAxis(90, Vector3::right()) * start),
              1.0f);
    Steps(15);
    ExpectSameRotation(t.localRotation(), start * Quaternion::AngleAxis(180, Vector3::right()));
    Steps(30);
    ExpectSameRotation(t.localRotation(), start);
}

TEST_F(TweensMotion, WorldRotationOfAChildReachesItsWorldAngles) {
    Transform& parent = NewTransform();
    parent.SetLocalRotation(Quaternion::Euler(0, 30, 0));
    Transform& cell = NewTransform();
    cell.SetParent(&parent, false);
    // A duration of zero still needs one frame before the result is checked.
    engine::Tweens::Rotate(cell, {0, 90, 0}, 0.0f);
    Step();
    ExpectSameRotation(cell.rotation(), Quaternion::Euler(0, 90, 0));
    // The parent contributes 30 of the 90 world degrees, which leaves 60 for the child.
    ExpectSameRotation(cell.localRotation(), Quaternion::Euler(0, 60, 0));
}

TEST_F(TweensMotion, EndlessIncrementalRotationKeepsAddingTurns) {
    Transform& glow = NewTransform();
    engine::Tweens::LocalRotate(glow, {0, 0, 360}, 20.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 25 s of 20 s loops is 1.25 turns, or 450 degrees, which looks like 90. After 10 s more it is
    // 1.75 turns, or 630 degrees, which looks like 270.
    Steps(60 * 25); // a loop and a quarter
    ExpectSameRotation(glow.localRotation(), Quaternion::Euler(0, 0, 90));
    Steps(60 * 10);
    ExpectSameRotation(glow.localRotation(), Quaternion::Euler(0, 0, 270));
}
