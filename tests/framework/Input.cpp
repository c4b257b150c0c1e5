/*
 * Drives the input manager with injected touches and checks the records its events hand out. The
 * fixture builds a small scene and lets the installer start the manager. A test then subscribes
 * collectors, injects finger states and steps a frame, because the touch layer raises its events
 * during the step and not at the injection. The classification tests skip that path and set a
 * swipe direction straight on a record. A last fixture starts the same manager without a camera.
 */
#include "engine/input/Touch.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/input/InputProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "support/HeadlessFixture.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// One event as a handler saw it. Sharing ownership of the record keeps it readable after the
// dispatch, and lets tests compare records by address.
template <typename TArgs> struct Received {
    void* sender = nullptr;
    std::shared_ptr<TArgs> args;
};

// A headless run with a main camera ten units behind the origin, a box collider at the origin
// and the input manager started by the installer.
class InputPath : public testing_support::HeadlessFixture {
  protected:
    // The scene is complete before the installer is added. The second object stands three units to
    // the side, so a press on it does not also hit the box.
    InputPath() {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        box = engine::GameObject::Create("Box");
        box->AddComponent<engine::BoxCollider>();
        flat = engine::GameObject::Create("Flat");
        flat->transform().SetPosition({3, 0, 0});
        flat->AddComponent<engine::BoxCollider2D>();

        GameInstallerConfig config;
        config.Managers = {ManagerEnums::InputManager};
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        // Start-up needs frames to run, so the manager is fetched only after two of them; from
        // then on it is expected to report ready.
        Steps(2);
        input = GameInstaller::Instance()->SystemLocator().InputManager();
    }

    // Projects the object's position to pixels and drops the depth, so a press at the result falls
    // on the object as the camera sees it.
    Vector2 ScreenOf(engine::GameObject* object) const {
        engine::Vector3 p = camera->WorldToScreenPoint(object->transform().position());
        return {p.x, p.y};
    }
    engine::Touch& touch() { return engine::Touch::Instance(); }

    // The handler keeps a reference to the vector, not a copy, so the vector has to live for as
    // long as events may still be raised.
    template <typename TArgs> static PointerHandler<TArgs> Collect(std::vector<Received<TArgs>>& into) {
        return [&into](void* sender, std::shared_ptr<TArgs> args) {
            into.push_back({sender, std::move(args)});
        };
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* box = nullptr;
    engine::GameObject* flat = nullptr;
    InputManager* input = nullptr;
};

TEST_F(InputPath, PressOnAnObjectReachesTheManagerWithTheProvidersRecord) {
    ASSERT_NE(input, nullptr);
    std::vector<Received<PointerDownEventArgs>> fromManager;
    std::vector<Received<PointerDownEventArgs>> fromProvider;
    input->PointerDown += Collect(fromManager);
    input->InputProvider()->AddPointerDown(Collect(fromProvider));

    const Vector2 at = ScreenOf(box);
    touch().InjectDown(0, at);
    Step();

    // The fatal form of the check ends the test here, so the element reads below never touch an
    // empty vector.
    ASSERT_EQ(fromManager.size(), 1u);
    ASSERT_EQ(fromProvider.size(), 1u);
    EXPECT_EQ(fromManager[0].sender, static_cast<void*>(input));
    EXPECT_EQ(fromProvider[0].sender, static_cast<void*>(input->InputProvider()));
    // Both handlers must get the very same record: the manager passes on what the provider made
    // and changes only the sender.
    EXPECT_EQ(fromManager[0].args.get(), fromProvider[0].args.get());

    const PointerDownEventArgs& args = *fromManager[0].args;
    EXPECT_EQ(args.Target(), box);
    EXPECT_EQ(args.Target2D(), nullptr);
    EXPECT_EQ(args.ScreenPosition(), at);
    // The ray is recomputed from the pressed pixel, which ties the record to the main camera and
    // to the exact screen position.
    const engine::Ray expected = camera->ScreenPointToRay({at.x, at.y, 0});
    EXPECT_NEAR(args.Ray().direction.x, expected.direction.x, 1e-6);
    EXPECT_NEAR(args.Ray().direction.z, expected.direction.z, 1e-6);
}

// The two kinds of collider fill separate fields. This object has only the 2D one, so the 3D
// target has to stay null even though the press hit something.
TEST_F(InputPath, PressHitsTwoDimensionalCollidersSeparately) {
    std::vector<Received<PointerDownEventArgs>> downs;
    input->PointerDown += Collect(downs);
    touch().InjectDown(0, ScreenOf(flat));
    Step();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].args->Target(), nullptr);
    EXPECT_EQ(downs[0].args->Target2D(), flat);
}

TEST_F(InputPath, PressOnEmptySpaceHasNoTargets) {
    std::vector<Received<PointerDownEventArgs>> downs;
    input->PointerDown += Collect(downs);
    // This point lies close to a corner of the screen, away from both objects. The event is still
    // raised, just with neither target set.
    touch().InjectDown(0, {10, 10});
    Step();
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].args->Target(), nullptr);
    EXPECT_EQ(downs[0].args->Target2D(), nullptr);
}

TEST_F(InputPath, HeldFingerDragsEveryFrameAndReleaseGivesUpAndTap) {
    std::vector<Received<PointerDragEventArgs>> drags;
    std::vector<Received<PointerUpEventArgs>> ups;
    std::vector<Received<PointerTapEventArgs>> taps;
    input->PointerDrag += Collect(drags);
    input->PointerUp += Collect(ups);
    input->PointerTap += Collect(taps);

    const Vector2 at = ScreenOf(box);
    touch().InjectDown(0, at);
    Step();
    // The move is injected after the first frame, so its delta of (4, 0) belongs to the second
    // drag; the first comes from the frame of the press.
    touch().InjectMove(0, at + Vector2{4, 0});
    Step();
    touch().InjectUp(0, at + Vector2{4, 0});
    Step();

    // A lower bound, because the number of drags beyond the second is left open.
    ASSERT_GE(drags.size(), 2u);
    EXPECT_EQ(drags[1].args->ScreenDelta(), (Vector2{4, 0}));
    EXPECT_EQ(drags[1].args->DragObject(), box);
    EXPECT_EQ(drags[1].args->DragObject2D(), nullptr);
    // A drag gets a record of its own, so one that a listener has kept is not overwritten by the
    // next frame.
    EXPECT_NE(drags[0].args.get(), drags[1].args.get());
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].sender, static_cast<void*>(input));
    EXPECT_EQ(ups[0].args->ScreenPosition(), (at + Vector2{4, 0}));
    // The expected ray starts from the release point, four pixels right of the press; a ray left
    // over from the press would not match.
    const engine::Ray upRay = camera->ScreenPointToRay({at.x + 4, at.y, 0});
    EXPECT_NEAR(ups[0].args->Ray().origin.x, upRay.origin.x, 1e-5);
    EXPECT_NEAR(ups[0].args->Ray().direction.x, upRay.direction.x, 1e-6);
    EXPECT_NEAR(ups[0].args->Ray().direction.y, upRay.direction.y, 1e-6);
    EXPECT_NEAR(ups[0].args->Ray().direction.z, upRay.direction.z, 1e-6);
    // Four pixels of travel still count as a tap, and it is reported where the finger was lifted.
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].args->ScreenPosition(), (at + Vector2{4, 0}));
    EXPECT_EQ(taps[0].sender, static_cast<void*>(input));
}

// One swipe and its expected record, in units before scaling. Direction is the delta divided by
// its length: (3, 4) has length 5 and gives (0.6, 0.8).
struct SwipeCase {
    Vector2 delta;
    Vector2 direction;
    float magnitude;
    SwipeDirection four;
    SwipeDirection eight;
};

// GoogleTest finds this overload by argument lookup and prints the delta when a row fails, instead
// of raw bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << "delta (" << c.delta.x << ", " << c.delta.y << ")";
}

// The deltas are whole numbers: "X3_Y4", "Xminus1_Yminus1".
std::string SwipeName(const ::testing::TestParamInfo<SwipeCase>& row) {
    // Test names may hold only letters, digits and underscores, so the sign is spelled out: -3 on
    // the x axis becomes "Xminus3". Names must also be unique, so no two rows may share a delta.
    const auto part = [](const char* axis, float value) {
        const int whole = static_cast<int>(value);
        return std::string(axis) + (whole < 0 ? "minus" : "") + std::to_string(std::abs(whole));
    };
    return part("X", row.param.delta.x) + "_" + part("Y", row.param.delta.y);
}

// Joins the scene fixture with the table, so a row runs against a freshly started manager.
class SwipeTable : public InputPath, public ::testing::WithParamInterface<SwipeCase> {};

// The touch layer needs a swipe longer than its threshold, so each delta is scaled by 100.
TEST_P(SwipeTable, SwipeRecordFromTheTouchLayer) {
    const SwipeCase& c = GetParam();
    std::vector<Received<PointerSwipeDetectEventArgs>> swipes;
    input->PointerSwipe += Collect(swipes);
    // The end point may leave the screen: (-3, 1) scaled by 100 ends at (-30, 580) and must still
    // be reported unclamped.
    const Vector2 start{270, 480};
    touch().InjectDown(0, start);
    Step();
    touch().InjectUp(0, start + c.delta * 100.0f);
    Step();

    ASSERT_EQ(swipes.size(), 1u);
    const PointerSwipeDetectEventArgs& args = *swipes[0].args;
    EXPECT_NEAR(args.Direction().x, c.direction.x, 1e-6);
    EXPECT_NEAR(args.Direction().y, c.direction.y, 1e-6);
    // Scaling leaves the direction alone but multiplies the length, so 5 becomes 500. Floats near
    // 500 are about 3e-5 apart, which is why the tolerance is wider than for the direction.
    EXPECT_NEAR(args.Magnitude(), c.magnitude * 100.0f, 1e-3);
    EXPECT_EQ(args.ScreenPosition(), start + c.delta * 100.0f);
    EXPECT_EQ(args.FourDirection(), c.four);
    EXPECT_EQ(args.EightDirection(), c.eight);
}

// The eight-way result follows from rounding the components: (0.894, 0.447) gives (1, 0), Right,
// while (0.6, 0.8) gives (1, 1), UpRight. The four-way result follows the larger component, and on
// an exact diagonal the vertical one wins, so (1, 1) is Up and (1, -1) is Down.
INSTANTIATE_TEST_SUITE_P(
    Deltas, SwipeTable,
    ::testing::Values(
        SwipeCase{{3, 4}, {0.6f, 0.8f}, 5.0f, SwipeDirection::Up, SwipeDirection::UpRight},
        SwipeCase{{2, 1}, {0.894427f, 0.447214f}, 2.236068f, SwipeDirection::Right, SwipeDirection::Right},
        SwipeCase{{1, 1}, {0.707107f, 0.707107f}, 1.414214f, SwipeDirection::Up, SwipeDirection::UpRight},
        SwipeCase{{-3, 1}, {-0.948683f, 0.316228f}, 3.162278f, SwipeDirection::Left, SwipeDirection::Left},
        SwipeCase{
            {-1, -1}, {-0.707107f, -0.707107f}, 1.414214f, SwipeDirection::Down, SwipeDirection::DownLeft},
        SwipeCase{{-1, 1}, {-0.707107f, 0.707107f}, 1.414214f, SwipeDirection::Up, SwipeDirection::UpLeft},
        SwipeCase{
            {1, -1}, {0.707107f, -0.707107f}, 1.414214f, SwipeDirection::Down, SwipeDirection::DownRight},
        SwipeCase{{0, 2}, {0, 1}, 2.0f, SwipeDirection::Up, SwipeDirection::Up},
        SwipeCase{{0, -2}, {0, -1}, 2.0f, SwipeDirection::Down, SwipeDirection::Down},
        SwipeCase{{-2, 0}, {-1, 0}, 2.0f, SwipeDirection::Left, SwipeDirection::Left}),
    SwipeName);

TEST(SwipeClassification, ZeroAndTinyDirectionsGiveNone) {
    // Besides exact zero, lengths just under 1e-5 must count as no direction at all.
    for (Vector2 direction : {Vector2{0, 0}, Vector2{0, 9e-6f}, Vector2{-7e-6f, 0}}) {
        PointerSwipeDetectEventArgs args;
        args.SetDirection(direction);
        EXPECT_EQ(args.FourDirection(), SwipeDirection::None);
        EXPECT_EQ(args.EightDirection(), SwipeDirection::None);
    }
}

TEST(SwipeClassification, ComponentsOfExactlyOneHalfRoundToEvenZero) {
    PointerSwipeDetectEventArgs args;
    // The other component is about 0.866, which makes the length 1 and rounds to 1. With 0.5
    // rounded to the even 0 the pair becomes (0, 1), Up; rounding halves away from zero would make
    // it UpRight.
    args.SetDirection({0.5f, std::sqrt(0.75f)});
    EXPECT_EQ(args.EightDirection(), SwipeDirection::Up);
    args.SetDirection({std::sqrt(0.75f), -0.5f});
    EXPECT_EQ(args.EightDirection(), SwipeDirection::Right);
}

TEST(SwipeClassification, NotANumberGivesNone) {
    PointerSwipeDetectEventArgs args;
    // Normalising divides infinity by an infinite length, which is not a number. Comparisons with
    // such a value are false, so no direction can match.
    args.SetDirection({std::numeric_limits<float>::infinity(), 1.0f});
    EXPECT_EQ(args.FourDirection(), SwipeDirection::None);
    EXPECT_EQ(args.EightDirection(), SwipeDirection::None);
}

TEST(SwipeClassification, CardinalTableOrderAndDiagonalComponents) {
    const auto& table = PointerSwipeDetectEventArgs::GetCardinalDirections();
    const std::vector<SwipeDirection> order = {
        SwipeDirection::Up,      SwipeDirection::Down,   SwipeDirection::Right,     SwipeDirection::Left,
        SwipeDirection::UpRight, SwipeDirection::UpLeft, SwipeDirection::DownRight, SwipeDirection::DownLeft};
    // Paired with the order above by index. The diagonals are (1, 1) and its mirrors rather than
    // unit vectors, so they equal components that have been rounded to whole numbers.
    const std::vector<Vector2> vectors = {{0, 1}, {0, -1}, {1, 0},  {-1, 0},
                                          {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    ASSERT_EQ(table.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(table[i].first, order[i]);
        EXPECT_EQ(table[i].second, vectors[i]) << static_cast<int>(order[i]);
    }
}

TEST_F(InputPath, TwoFingersSpreadingApartPinch) {
    std::vector<Received<PointerPinchEventArgs>> pinches;
    input->OnPinch += Collect(pinches);
    touch().InjectDown(0, {200, 480});
    touch().InjectDown(1, {340, 480});
    Step();
    // A second frame with both fingers at rest, since a pinch compares a frame with the one
    // before.
    Step();
    EXPECT_TRUE(pinches.empty()) << "fingers that keep still have a scale of exactly 1";
    // Both moves go in before a single step, so they make one event. The gap grows from 340 - 200
    // = 140 to 410 - 130 = 280 pixels, a ratio of 2.
    touch().InjectMove(0, {130, 480});
    touch().InjectMove(1, {410, 480});
    Step();
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_FLOAT_EQ(pinches[0].args->PinchRatio(), 2.0f);
    EXPECT_EQ(pinches[0].sender, static_cast<void*>(input));
}

TEST_F(InputPath, OneFingerGestureNeverPinches) {
    std::vector<Received<PointerPinchEventArgs>> pinches;
    input->OnPinch += Collect(pinches);
    touch().InjectDown(0, {200, 480});
    Step();
    // The finger travels far on both axes, so only the lack of a second finger keeps the pinch
    // away.
    touch().InjectMove(0, {100, 300});
    Step();
    EXPECT_TRUE(pinches.empty());
}

TEST_F(InputPath, CloseSwitchesTheTouchLayerOffAndOpenOn) {
    std::vector<Received<PointerDownEventArgs>> downs;
    input->PointerDown += Collect(downs);
    input->Close();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Input Closed"));
    // Joined with "or" under a false check, so a single switch left on fails the test; after
    // opening, "and" demands all four on.
    EXPECT_FALSE(touch().UseMouse || touch().UseTouch || touch().UseHover || touch().UseSimulator);
    touch().InjectDown(0, ScreenOf(box));
    Step();
    EXPECT_TRUE(downs.empty());

    input->Open();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Input Opened"));
    EXPECT_TRUE(touch().UseMouse && touch().UseTouch && touch().UseHover && touch().UseSimulator);
    // The press made while closed must not be kept and delivered late, so exactly one event is
    // expected after this one.
    touch().InjectDown(0, ScreenOf(box));
    Step();
    EXPECT_EQ(downs.size(), 1u);
}

TEST_F(InputPath, ManagerIsRegisteredInTheStartUpPass) {
    EXPECT_TRUE(GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::InputManager));
    EXPECT_TRUE(input->IsReady());
    // The factory answers a value it has no provider for with null instead of throwing.
    EXPECT_EQ(InputProviderFactory::Create(static_cast<InputProviderEnums>(1)), nullptr);
}

} // namespace

// Without a main camera every press would silently hit nothing: the provider says so once.
class InputWithoutCamera : public testing_support::HeadlessFixture {};

TEST_F(InputWithoutCamera, ProviderWarnsOnceAndPressesCarryNoTarget) {
    // There is an object to hit, so a null target below comes from the lack of a camera and not
    // from an empty scene.
    engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    GameInstallerConfig config;
    config.Managers = {ManagerEnums::InputManager};
    engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    Steps(2);
    InputManager* input = GameInstaller::Instance()->SystemLocator().InputManager();
    std::vector<std::shared_ptr<PointerDownEventArgs>> downs;
    input->PointerDown +=
        [&](void*, std::shared_ptr<PointerDownEventArgs> e) { downs.push_back(std::move(e)); };
    // Two full presses, as one could not tell a single warning from a warning for each press. The
    // release in between makes the second one a new press.
    for (int i = 0; i < 2; ++i) {
        engine::Touch::Instance().InjectDown(0, {270, 480});
        Step();
        engine::Touch::Instance().InjectUp(0, {270, 480});
        Step();
    }
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0]->Target(), nullptr);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "Input: no main camera, so presses hit nothing on the board"),
        1u);
    // Counts warnings of any text, so nothing else may warn along the way either.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}
