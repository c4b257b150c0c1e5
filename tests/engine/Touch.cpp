/*
 * Drives touch input with injected presses, moves and releases and checks the events that come
 * out. Injected input waits until the next Step, which plays it inside the frame. The fixture
 * subscribes once and stores what arrives as names with a finger index, counters and last deltas,
 * which the tests compare after a frame. One test is repeated for mouse, touch and simulated
 * fingers, and the last one watches a key from inside a component's Update.
 */
#include "HeadlessFixture.h"

#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"

#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TouchTest : public testing_support::HeadlessFixture {
  protected:
    TouchTest() : touch(app->Get<Touch>()) {
        touch.OnFingerDown += [this](Finger* f) { Record("down", f); };
        touch.OnFingerTap += [this](Finger* f) { Record("tap", f); };
        touch.OnFingerSwipe += [this](Finger* f) {
            Record("swipe", f);
            swipeDelta = f->SwipeScreenDelta();
        };
        touch.OnFingerUp += [this](Finger* f) { Record("up", f); };
        touch.OnFingerUpdate += [this](Finger* f) {
            ++updates;
            lastFrameDelta = f->ScreenDelta();
        };
        touch.OnGesture += [this](const std::vector<Finger*>& fingers) {
            gestureSizes.push_back(fingers.size());
            // Taken inside the event with no wheel sensitivity, so pinch holds the finger spread
            // ratio of the last gesture frame only.
            pinch = touch.GetPinchScale(fingers, 0.0f);
        };
    }
    void Record(const char* what, Finger* f) {
        events.push_back(std::string(what) + std::to_string(f->Index));
    }

    Touch& touch;
    std::vector<std::string> events;
    std::vector<size_t> gestureSizes;
    int updates = 0;
    Vector2 lastFrameDelta;
    Vector2 swipeDelta;
    float pinch = 0.0f;
};

using Events = std::vector<std::string>;

TEST_F(TouchTest, PressAndReleaseGiveDownTapUpInOrderInsideTheFrameLoop) {
    touch.InjectDown(0, {100, 100});
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, Events{"down0"});
    touch.InjectUp(0, {103, 101});
    EXPECT_EQ(events, Events{"down0"});
    Step();
    // A release (3, 1) away from the press still counts as a tap.
    EXPECT_EQ(events, (Events{"down0", "tap0", "up0"}));

    // A press and release landing in one frame still give all three, in order.
    events.clear();
    touch.InjectDown(1, {300, 300});
    touch.InjectUp(1, {300, 300});
    Step();
    EXPECT_EQ(events, (Events{"down1", "tap1", "up1"}));
    Step();
    EXPECT_TRUE(touch.Fingers().empty());
}

TEST_F(TouchTest, FastDragIsASwipeWithItsDeltaAndNoTap) {
    touch.InjectDown(0, {100, 100});
    Step();
    touch.InjectMove(0, {200, 150});
    Step();
    // The frame delta covers one frame, (200, 150) minus (100, 100); the swipe delta below runs
    // from press to release, (250, 180) minus (100, 100).
    EXPECT_EQ(lastFrameDelta, (Vector2{100, 50}));
    touch.InjectUp(0, {250, 180});
    Step();
    EXPECT_EQ(events, (Events{"down0", "swipe0", "up0"}));
    EXPECT_EQ(swipeDelta, (Vector2{150, 80}));
}

TEST_F(TouchTest, LongPressIsNeitherTapNorSwipe) {
    touch.InjectDown(0, {100, 100});
    // Thirty frames are half a second, too long for a tap.
    Steps(30);
    touch.InjectUp(0, {100, 100});
    Step();
    EXPECT_EQ(events, (Events{"down0", "up0"}));
}

TEST_F(TouchTest, FingerUpdateComesEveryFrameWhileHeldAndAgeGrows) {
    touch.InjectDown(0, {10, 10});
    Step();
    EXPECT_EQ(updates, 1);
    Steps(5);
    EXPECT_EQ(updates, 6);
    ASSERT_EQ(touch.Fingers().size(), 1u);
    // Age is zero in the frame of the press, so six held frames give 5/60 s.
    EXPECT_NEAR(touch.Fingers()[0]->Age, 5.0f / 60.0f, 1e-4f);
    EXPECT_EQ(lastFrameDelta, Vector2::zero());
    EXPECT_EQ(gestureSizes.size(), 6u);

    touch.InjectUp(0, {10, 10});
    Step();
    // The release frame still sends an update but no longer a gesture, whose count stays at 6.
    EXPECT_EQ(updates, 7);
    Steps(3);
    EXPECT_EQ(updates, 7);
    EXPECT_EQ(gestureSizes.size(), 6u);
}

TEST_F(TouchTest, QuickTapsOnOneIndexCountUp) {
    int count = 0;
    touch.OnFingerTap += [&count](Finger* f) { count = f->TapCount; };
    auto tap = [this] {
        touch.InjectDown(0, {50, 50});
        Step();
        touch.InjectUp(0, {50, 50});
        Step();
    };
    for (int expected = 1; expected <= 3; ++expected) {
        tap();
        EXPECT_EQ(count, expected);
    }
    // Half a second without a press ends the series, so the next tap counts as 1 instead of 4.
    Steps(30);
    tap();
    EXPECT_EQ(count, 1);
}

TEST_F(TouchTest, PinchScaleOfTwoFingersIsTheirSpreadRatio) {
    touch.InjectDown(0, {100, 100});
    touch.InjectDown(1, {200, 100});
    Step();
    EXPECT_FLOAT_EQ(pinch, 1.0f);
    touch.InjectMove(0, {50, 100});
    touch.InjectMove(1, {250, 100});
    Step();
    // The spread grows from 100 to 200. The ratio is against the frame before, so holding still
    // gives 1 next and closing to 100 gives 0.5.
    EXPECT_FLOAT_EQ(pinch, 2.0f);
    Step();
    EXPECT_FLOAT_EQ(pinch, 1.0f);
    touch.InjectMove(0, {100, 100});
    touch.InjectMove(1, {200, 100});
    Step();
    EXPECT_FLOAT_EQ(pinch, 0.5f);

    // One finger alone never pinches; the wheel only counts with a sensitivity.
    touch.InjectUp(1, {200, 100});
    touch.InjectMove(0, {10, 10});
    touch.InjectWheel(2.0f);
    Step();
    std::vector<Finger*> one{touch.Fingers()[0]};
    EXPECT_FLOAT_EQ(touch.GetPinchScale(one, 0.0f), 1.0f);
    // One minus the wheel's 2 times the sensitivity of 0.1; the wheel value lasts one frame, so
    // the scale is back to 1 after the next Step.
    EXPECT_FLOAT_EQ(touch.GetPinchScale(one, 0.1f), 0.8f);
    EXPECT_FLOAT_EQ(touch.GetPinchScale({}, 0.1f), 0.8f);
    Step();
    EXPECT_FLOAT_EQ(touch.GetPinchScale({}, 0.1f), 1.0f);
}

struct SwitchCase {
    const char* name;
    FingerSource source;
    // Pointer to the switch member, so one test body can turn off a different kind per case.
    bool Touch::*flag;
};

// GoogleTest finds this through the namespace of SwitchCase and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class TouchSwitchTest : public TouchTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(TouchSwitchTest, SwitchOffIgnoresThatKindAndDropsItsHeldFingers) {
    const SwitchCase& c = GetParam();
    touch.InjectDown(5, {10, 10}, c.source);
    Step();
    ASSERT_EQ(touch.Fingers().size(), 1u);

    touch.*c.flag = false;
    touch.InjectMove(5, {20, 20});
    touch.InjectUp(5, {20, 20});
    touch.InjectDown(6, {30, 30}, c.source);
    Step();
    EXPECT_TRUE(touch.Fingers().empty());
    // The held finger goes without an up event, and the press of finger 6 is dropped rather than
    // kept: no down6 appears once the switch is on again.
    EXPECT_EQ(events, Events{"down5"});

    // Other kinds still come through.
    FingerSource other = c.source == FingerSource::Touch ? FingerSource::Mouse : FingerSource::Touch;
    touch.InjectDown(7, {40, 40}, other);
    Step();
    EXPECT_EQ(events, (Events{"down5", "down7"}));

    touch.*c.flag = true;
    touch.InjectDown(8, {50, 50}, c.source);
    Step();
    EXPECT_EQ(events, (Events{"down5", "down7", "down8"}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TouchSwitchTest,
    testing::Values(SwitchCase{"Mouse", FingerSource::Mouse, &Touch::UseMouse},
                    SwitchCase{"Touch", FingerSource::Touch, &Touch::UseTouch},
                    SwitchCase{"Simulated", FingerSource::Simulated, &Touch::UseSimulator}),
    [](const testing::TestParamInfo<SwitchCase>& row) { return std::string(row.param.name); });

TEST_F(TouchTest, HoverFingerUpdatesWithoutPressingAndGoesWithItsSwitch) {
    touch.InjectHover({5, 5});
    Step();
    touch.InjectHover({8, 9});
    Step();
    // Hovering gives updates with a delta, (8, 9) minus (5, 5), but neither press events nor
    // gestures.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(lastFrameDelta, (Vector2{3, 4}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(gestureSizes.empty());

    touch.UseHover = false;
    Step();
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(touch.Fingers().empty());
}

class KeyProbe : public Component {
  public:
    std::vector<bool> seen;

  protected:
    void Update() override { seen.push_back(Keyboard::Instance().GetKeyDown(Key::A)); }
};

TEST_F(TouchTest, KeyInjectedIsDownForTheNextFrameOnly) {
    auto* probe = GameObject::Create("probe")->AddComponent<KeyProbe>();
    Keyboard& keyboard = Keyboard::Instance();
    Step();
    keyboard.InjectKeyDown(Key::A);
    EXPECT_FALSE(keyboard.GetKeyDown(Key::A));
    Step();
    EXPECT_TRUE(keyboard.GetKeyDown(Key::A));
    EXPECT_FALSE(keyboard.GetKeyDown(Key::S));
    Step();
    // One entry per frame: the key is injected after the first, seen in the second and gone in the
    // third.
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true, false}));
}

} // namespace
