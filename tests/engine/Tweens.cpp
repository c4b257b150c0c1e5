/*
 * Drives tweens and sequences through a headless application one frame at a time and checks
 * values, callbacks and handles at known frame numbers. A test makes its tweens, advances with
 * Step or Steps, then reads what the tweens wrote to a transform, a fade target or a local
 * variable. The arithmetic rests on 60 frames per second with the first step being frame 1, so 0.5
 * s ends in frame 30. Tweens move in the tween phase of a frame, while Kill and Complete act at
 * the call itself.
 */
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/tween/FadeTarget.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaitForTween.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps the alpha in a public field, so a test can read it or set it back without going through
// the tween. It starts opaque at 1, which makes a fade to 0 visible.
class Alpha final : public FadeTarget {
  public:
    float GetAlpha() const override { return value; }
    void SetAlpha(float alpha) override { value = alpha; }
    float value = 1.0f;
};

} // namespace

class TweensTest : public testing_support::HeadlessFixture {
  protected:
    // Most tests start at the origin, so the expected value half way is simply half the end value.
    Transform& NewTransform(Vector3 localPosition = {}) {
        Transform& t = GameObject::Create("tweened")->transform();
        t.SetLocalPosition(localPosition);
        return t;
    }
    float X(const Transform& t) const { return t.localPosition().x; }
    float Y(const Transform& t) const { return t.localPosition().y; }
};

TEST_F(TweensTest, HalfSecondTweenEndsInFrame30AndCompletesOnce) {
    Transform& t = NewTransform();
    std::vector<int> completedIn;
    Tween tween = engine::Tweens::LocalMoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        completedIn.push_back(Frame());
    });

    Steps(29);
    // 29 of the 30 frames have run, so x is 3 * 29/30 = 2.9 and nothing may have completed yet.
    EXPECT_NEAR(X(t), 3.0f * 29.0f / 30.0f, 1e-4);
    EXPECT_TRUE(completedIn.empty());
    EXPECT_TRUE(tween.IsActive());

    Step();
    // The end value is compared exactly, unlike the one above: the last update has to land on 3
    // itself, whatever rounding the summed frame times carry.
    EXPECT_EQ(X(t), 3.0f);
    EXPECT_EQ(completedIn, std::vector<int>{30});
    EXPECT_FALSE(tween.IsActive());

    // Moving the transform by hand shows that the ended tween no longer writes to it; a leftover
    // update would pull x back to 3.
    t.SetLocalPosition({5, 0, 0});
    Steps(10);
    EXPECT_EQ(completedIn.size(), 1u);
    EXPECT_EQ(X(t), 5.0f);
}

TEST_F(TweensTest, ZeroDurationTakesEffectAtTheNextTweenUpdateNotAtOnce) {
    Transform& t = NewTransform();
    engine::Tweens::Scale(t, 2.0f, 0.0f);
    EXPECT_EQ(t.localScale(), Vector3::one());
    Step();
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));

    // Made in frame 3 before the tween phase: the Update phase still sees the old value,
    // the render phase of the same frame the new one.
    float seenInUpdate = 0.0f;
    float seenInRender = 0.0f;
    // One step ran before the hooks were added, so Steps(2) covers frames 2 and 3. The hook runs
    // in both, and the frame test makes it create just one tween.
    app->AddHook(FramePhase::Input, [&] {
        if (Frame() == 3) {
            engine::Tweens::LocalMoveY(t, 4.0f, 0.0f);
            seenInUpdate = Y(t);
        }
    });
    app->AddHook(FramePhase::Render, [&] {
        if (Frame() == 3) {
            seenInRender = Y(t);
        }
    });
    Steps(2);
    EXPECT_EQ(seenInUpdate, 0.0f);
    EXPECT_EQ(seenInRender, 4.0f);
}

TEST_F(TweensTest, TweenMadeInACallbackStartsInTheNextFrame) {
    Transform& t = NewTransform();
    // The second tween is made while the tween update of frame 1 is running. Even with a duration
    // of 0 it has to wait for frame 2, so callbacks that keep making tweens cannot prolong a
    // single frame.
    engine::Tweens::LocalMoveX(t, 1.0f, 0.0f).OnComplete([&] { engine::Tweens::LocalMoveY(t, 2.0f, 0.0f); });
    Step();
    EXPECT_EQ(X(t), 1.0f);
    EXPECT_EQ(Y(t), 0.0f);
    Step();
    EXPECT_EQ(Y(t), 2.0f);
}

TEST_F(TweensTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    Transform& t = NewTransform();
    // The delay of 0.2 s is 12 frames. The position is changed by hand after 6 of them, while the
    // tween is still waiting.
    engine::Tweens::LocalMoveX(t, 3.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.2f);
    Steps(6);
    t.SetLocalPosition({1, 0, 0});
    Steps(6); // 0.2 s: the tween starts here, from x = 1
    EXPECT_EQ(X(t), 1.0f);
    // 15 of 30 frames from 1 to 3 give 2. Had the start been read when the tween was made, at x =
    // 0, this would be 1.5.
    Steps(15);
    EXPECT_NEAR(X(t), 2.0f, 1e-4);
    Steps(15);
    EXPECT_EQ(X(t), 3.0f);
}

TEST_F(TweensTest, LoopsGiveTheExpectedValuesAtLoopBoundaries) {
    struct Case {
        LoopType type;
        // The value of x after that many frames. A loop is 30 frames, so at45 lies in the middle
        // of the second one: Restart is at 0.5 going up, Yoyo at 0.5 going down, Incremental at 1
        // + 0.5 = 1.5.
        float at15, at30, at45, at60, at90;
    };
    // At an exact boundary the next loop has begun.
    const Case cases[] = {
        {LoopType::Restart, 0.5f, 0.0f, 0.5f, 0.0f, 1.0f},
        {LoopType::Yoyo, 0.5f, 1.0f, 0.5f, 0.0f, 1.0f},
        {LoopType::Incremental, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform& t = NewTransform();
        int completions = 0;
        engine::Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, c.type).OnComplete([&] {
            ++completions;
        });
        Steps(15);
        EXPECT_NEAR(X(t), c.at15, 1e-4);
        Steps(15);
        EXPECT_NEAR(X(t), c.at30, 1e-4);
        Steps(15);
        EXPECT_NEAR(X(t), c.at45, 1e-4);
        Steps(15);
        EXPECT_NEAR(X(t), c.at60, 1e-4);
        // Frame 89 is the last before the whole run of 3 * 30 frames ends, and the two earlier
        // loop ends must not have called OnComplete. At frame 90 no further loop begins, so
        // Restart stays at 1 instead of dropping to 0.
        Steps(29);
        EXPECT_EQ(completions, 0);
        Step();
        EXPECT_NEAR(X(t), c.at90, 1e-4);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweensTest, EndlessLoopsNeverComplete) {
    Transform& t = NewTransform();
    // A loop count of -1 does not run out. After 20 loops of 30 frames, 15 frames remain of the
    // 615, which puts x at 0.5.
    Tween tween =
        engine::Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Steps(615); // 10.25 s: the 21st loop, a forward one, is half done
    EXPECT_TRUE(tween.IsActive());
    EXPECT_NEAR(X(t), 0.5f, 1e-3);
}

TEST_F(TweensTest, KillByIdStopsWithoutCompletingAndLeavesOthersRunning) {
    Transform& a = NewTransform();
    Transform& b = NewTransform();
    int completed = 0;
    int killed = 0;
    engine::Tweens::Scale(a, 0.0f, 0.25f).SetId("SettingsPop").OnComplete([&] { ++completed; }).OnKill([&] {
        ++killed;
    });
    // The delay is 6 frames, so after 5 steps this tween is still waiting. The kill has to find
    // and count it all the same, and the scale of b stays at one.
    engine::Tweens::Scale(b, 0.0f, 0.25f).SetDelay(0.1f).SetId("SettingsPop");
    // Has the same target as the first tween but no id, so the kill by id must pass it by. Its 30
    // frames are over after the 5 + 30 steps.
    Tween other = engine::Tweens::LocalMoveX(a, 1.0f, 0.5f);
    Steps(5);
    EXPECT_TRUE(engine::Tweens::IsTweening("SettingsPop"));
    Vector3 frozen = a.localScale();

    EXPECT_EQ(engine::Tweens::Kill("SettingsPop"), 2);
    EXPECT_FALSE(engine::Tweens::IsTweening("SettingsPop"));
    Steps(30);
    EXPECT_EQ(a.localScale(), frozen);
    EXPECT_EQ(b.localScale(), Vector3::one());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(engine::Tweens::Kill("SettingsPop"), 0);
}

TEST_F(TweensTest, CompletingKillsJumpToTheEndAndCallOnCompleteOnce) {
    Transform& t = NewTransform();
    int completed = 0;
    // The counter is shared by both tweens, so it shows one more call for each way of ending
    // early.
    auto make = [&](const char* id) {
        return engine::Tweens::LocalMoveX(t, 2.0f, 1.0f).SetId(id).OnComplete([&] { ++completed; });
    };
    make("a");
    Step();
    EXPECT_EQ(engine::Tweens::Complete("a"), 1);
    EXPECT_EQ(X(t), 2.0f);
    EXPECT_EQ(completed, 1);

    t.SetLocalPosition({});
    make("b");
    // No frame has passed since this tween was made: completing must also work on one that has not
    // moved yet.
    EXPECT_EQ(engine::Tweens::Kill("b", true), 1);
    EXPECT_EQ(X(t), 2.0f);
    EXPECT_EQ(completed, 2);
    // 70 frames exceed the full length of 1 s, so a tween that was still running would complete a
    // second time here.
    Steps(70);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweensTest, KillTargetStopsOnlyThatTargetsTweens) {
    Transform& a = NewTransform();
    Transform& b = NewTransform();
    Alpha fade;
    int completed = 0;
    engine::Tweens::LocalMoveX(a, 1.0f, 0.5f);
    engine::Tweens::Scale(a, 2.0f, 0.5f).OnComplete([&] { ++completed; });
    engine::Tweens::LocalMoveX(b, 1.0f, 0.5f);
    engine::Tweens::Fade(fade, 0.0f, 0.5f);
    Step();
    EXPECT_EQ(engine::Tweens::KillTarget(a), 2);
    // With true the tween goes to its end value first, so the alpha is 0 rather than where one
    // frame left it. The kill for a has no such flag, so a stays put and its OnComplete is not
    // called.
    EXPECT_EQ(engine::Tweens::KillTarget(fade, true), 1);
    EXPECT_EQ(fade.value, 0.0f);
    float frozen = X(a);
    Steps(30);
    EXPECT_EQ(X(a), frozen);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(X(b), 1.0f);
}

TEST_F(TweensTest, StaleHandlesDoNothingToTheTweenThatReusesTheSlot) {
    Transform& t = NewTransform();
    // A duration of 0 ends this tween in the first frame, so its slot can be taken again after the
    // two steps.
    Tween first = engine::Tweens::LocalMoveX(t, 1.0f, 0.0f);
    Steps(2);
    ASSERT_FALSE(first.IsActive());
    Tween second = engine::Tweens::LocalMoveY(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    // This has to be an ASSERT: if the two did not share a slot, the checks below would prove
    // nothing about stale handles.
    ASSERT_EQ(first.ref().slot, second.ref().slot);

    first.Kill();
    // Each call would show if it reached second: InBack is about -0.09 at half time instead of
    // 0.5, endless loops would keep it active after 30 frames, and the callback would fail the
    // test.
    first.SetEase(Ease::InBack).SetLoops(-1).OnComplete([] { FAIL(); });
    EXPECT_TRUE(second.IsActive());
    Steps(15);
    EXPECT_NEAR(Y(t), 0.5f, 1e-4);
    Steps(15);
    EXPECT_FALSE(second.IsActive());

    // Handles can outlive the application. After the reset IsActive has to answer false and Kill
    // has to return without effect.
    app.reset();
    EXPECT_FALSE(second.IsActive());
    second.Kill();
}

TEST_F(TweensTest, JoinedTweensRunTogetherAndAppendedOnesAfter) {
    Transform& a = NewTransform();
    Transform& b = NewTransform();
    Transform& c = NewTransform();
    std::vector<std::string> trace;
    // Join starts b together with a, at 0 s, and the next Append goes after both, at 0.5 s. So c
    // starts in frame 30, the frame in which a and b end, and the sequence is done after 1 s, in
    // frame 60.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMoveX(a, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Join(engine::Tweens::LocalMoveX(b, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(engine::Tweens::LocalMoveX(c, 3.0f, 0.5f).SetEase(Ease::Linear).OnStart([&] {
            trace.push_back("c starts " + std::to_string(Frame()));
        }))
        .OnComplete([&] { trace.push_back("done " + std::to_string(Frame())); });

    Steps(15);
    EXPECT_NEAR(X(a), 0.5f, 1e-4);
    EXPECT_NEAR(X(b), 1.0f, 1e-4);
    EXPECT_EQ(X(c), 0.0f);
    Steps(15);
    EXPECT_EQ(X(a), 1.0f);
    EXPECT_EQ(X(b), 2.0f);
    Steps(15);
    EXPECT_NEAR(X(c), 1.5f, 1e-4);
    Steps(15);
    EXPECT_EQ(X(c), 3.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"c starts 30", "done 60"}));
}

TEST_F(TweensTest, InsertIntervalAndCallbackTakeTheirPlaceInTheSequence) {
    Transform& a = NewTransform();
    Transform& b = NewTransform();
    // Starts are stored as negative frame numbers and the callback as a positive one, so one list
    // shows order and kind.
    std::vector<int> calls;
    // The move of a takes 0 to 0.2 s and the interval runs on to 0.5 s, where the callback sits.
    // Insert counts from the start of the sequence and does not push back what was appended.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMoveX(a, 1.0f, 0.2f))
        .AppendInterval(0.3f)
        .AppendCallback([&] { calls.push_back(Frame()); })
        .Insert(0.1f, engine::Tweens::LocalMoveX(b, 1.0f, 0.1f).OnStart([&] { calls.push_back(-Frame()); }));
    Steps(40);
    // b starts at 0.1 s (frame 6), the callback runs at 0.5 s (frame 30).
    EXPECT_EQ(calls, (std::vector<int>{-6, 30}));
    EXPECT_EQ(X(b), 1.0f);
}

TEST_F(TweensTest, SequenceLoopsRewindOrReverseTheTimeline) {
    // Two moves of one target: the second starts from where the first ended.
    struct Case {
        LoopType type;
        float at30, at45, at60, at75, at90, at120;
    };
    // One pass is 60 frames, from 0 up to 2 and then down to 1.3, so frame 45 gives 2 - 0.35 =
    // 1.65. At frame 60 Restart is back at 0, while Yoyo stands at 1.3 and plays both moves
    // backwards until it reaches 0 at frame 120.
    const Case cases[] = {
        {LoopType::Restart, 2.0f, 1.65f, 0.0f, 1.0f, 2.0f, 1.3f},
        {LoopType::Yoyo, 2.0f, 1.65f, 1.3f, 1.65f, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform& t = NewTransform();
        int completed = 0;
        engine::Tweens::Sequence()
            .Append(engine::Tweens::LocalMoveY(t, 2.0f, 0.5f).SetEase(Ease::Linear))
            .Append(engine::Tweens::LocalMoveY(t, 1.3f, 0.5f).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnComplete([&] { ++completed; });
        const float expected[] = {c.at30, c.at45, c.at60, c.at75, c.at90};
        Steps(30);
        for (float e : expected) {
            EXPECT_NEAR(Y(t), e, 1e-4);
            Steps(15);
        }
        // The loop steps once more after its last check, at frame 90, and so leaves off at frame
        // 105; these steps make it 120.
        Steps(15);
        EXPECT_NEAR(Y(t), c.at120, 1e-4);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweensTest, RestartingSequenceSetsLaterTweensBackToTheirStart) {
    Transform& first = NewTransform();
    Transform& second = NewTransform();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMoveX(first, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(engine::Tweens::LocalMoveX(second, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2);
    // One frame short of the loop boundary, second has done 29 of its 30 frames.
    Steps(59);
    EXPECT_GT(X(second), 0.9f);
    Steps(16); // a quarter into the second loop
    EXPECT_NEAR(X(first), 0.5f, 1e-4);
    // The move of second is not due again until frame 90, yet it must already be back at 0: the
    // restart has to reset every step, not just the one that plays first.
    EXPECT_EQ(X(second), 0.0f);
}

TEST_F(TweensTest, EndlessUnscaledSequenceWithIdRunsItsStepsEveryLoop) {
    Transform& hand = NewTransform();
    Alpha image;
    int fadesDone = 0;
    // With scaled time standing still, progress can come only from SetUpdate(true) on the
    // sequence. The inner tweens do not ask for it themselves, so the sequence has to drive them.
    Time::SetTimeScale(0.0f);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(hand, 1.0f, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.3f)
        .Append(engine::Tweens::AnchorPos(*GameObject::CreateUI("hand")->rectTransform(), {10, 10}, 0.5f))
        .Append(engine::Tweens::Fade(image, 0.0f, 0.5f).SetDelay(0.5f).OnComplete([&] {
            ++fadesDone;
            image.value = 1.0f;
        }))
        .SetLoops(-1)
        .SetUpdate(true)
        .SetId("TutorialHand");
    // A loop is 0.2 + 0.3 + 0.5 s plus a fade of 0.5 s after its own 0.5 s delay, 2 s or 120
    // frames. The extra frame carries the run past the third loop end.
    Steps(60 * 2 * 3 + 1); // 2 s per loop
    EXPECT_EQ(fadesDone, 3);
    EXPECT_TRUE(engine::Tweens::IsTweening("TutorialHand"));
    // The inner tweens belong to the sequence, so the kill counts one, and no fade may finish on
    // its own afterwards.
    EXPECT_EQ(engine::Tweens::Kill("TutorialHand"), 1);
    Steps(120);
    EXPECT_EQ(fadesDone, 3);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweensTest, UnscaledTweensIgnoreTheTimeScale) {
    Transform& scaled = NewTransform();
    Transform& unscaled = NewTransform();
    engine::Tweens::LocalMoveX(scaled, 1.0f, 0.5f);
    engine::Tweens::LocalMoveX(unscaled, 1.0f, 0.5f).SetUpdate(true);
    // The scale changes after both tweens were made, so it has to be applied at each update and
    // not fixed at creation.
    Time::SetTimeScale(0.0f);
    Steps(30);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(X(scaled), 0.0f);
    EXPECT_EQ(X(unscaled), 1.0f);
}

TEST_F(TweensTest, SpeedBasedRelativeAndFromTweens) {
    Transform& walker = NewTransform({0, 0, 0});
    int walkedIn = 0;
    // With SetSpeedBased the last argument is a speed: 6 units at 12 per second take 0.5 s, which
    // is 30 frames.
    engine::Tweens::LocalMove(walker, {6, 0, 0}, 12.0f)
        .SetSpeedBased()
        .SetEase(Ease::InOutQuad)
        .OnComplete([&] { walkedIn = Frame(); });
    Transform& nudged = NewTransform({2, 0, 0});
    // A relative end value is added to the start: {2, 0, 0} plus {1, 1, 0} gives {3, 1, 0}.
    engine::Tweens::LocalMove(nudged, {1, 1, 0}, 0.5f).SetRelative();
    Transform& popped = NewTransform();
    // From swaps the ends: the scale jumps to 0 within this call, before any step, and then grows
    // back to the one it had.
    engine::Tweens::Scale(popped, 0.0f, 0.5f).From();
    EXPECT_EQ(popped.localScale(), Vector3::zero());

    Steps(30);
    EXPECT_EQ(walkedIn, 30);
    EXPECT_EQ(walker.localPosition(), (Vector3{6, 0, 0}));
    EXPECT_EQ(nudged.localPosition(), (Vector3{3, 1, 0}));
    EXPECT_EQ(popped.localScale(), Vector3::one());
}

TEST_F(TweensTest, EveryKindOfTargetReachesItsEndValue) {
    Transform& t = GameObject::Create("t")->transform();
    RectTransform& rect = *GameObject::CreateUI("r")->rectTransform();
    Alpha alpha;
    float value = 5.0f;
    int steps = 0;
    engine::Tweens::Move(t, {1, 2, 3}, 0.5f);
    // Shares the z coordinate with the Move above but ends in frame 15. Move runs on to frame 30,
    // so z ends at 3 and not at 7.
    engine::Tweens::MoveZ(t, 7.0f, 0.25f);
    engine::Tweens::ScaleY(t, 0.0f, 0.5f);
    engine::Tweens::Fade(alpha, 0.25f, 0.5f);
    engine::Tweens::Size(rect, {300, 40}, 0.5f).SetEase(Ease::OutBack);
    engine::Tweens::AnchorPos(rect, {-20, 5}, 0.5f).SetEase(Ease::InBack);
    engine::Tweens::To([&] { return value; },
                       [&](float v) {
                           value = v;
                           ++steps;
                       },
                       10.0f, 0.5f)
        .SetEase(static_cast<Ease>(9));
    Steps(15);
    // Ease number 9 gives 1 - 0.5^3 = 0.875 at half time, so the value is about 5 + 5 * 0.875 =
    // 9.375.
    EXPECT_GT(value, 7.5f); // out-cubic is past half way at half time
    Steps(15);
    EXPECT_EQ(t.position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(t.localScale(), (Vector3{1, 0, 1}));
    EXPECT_EQ(alpha.value, 0.25f);
    EXPECT_EQ(rect.sizeDelta(), (Vector2{300, 40}));
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{-20, 5}));
    EXPECT_EQ(value, 10.0f);
    // One setter call for each frame; making the tween does not write the value, or there would be
    // 31.
    EXPECT_EQ(steps, 30);
}

TEST_F(TweensTest, TasksAwaitTheEndOfATween) {
    Transform& t = NewTransform();
    std::vector<std::string> trace;
    // The coroutine reaches its captures through the lambda object, so the lambda needs a name and
    // has to outlive the task. A temporary called on the spot would leave them dangling at the
    // first resume.
    auto body = [&]() -> Task<> {
        co_await WaitForTween(engine::Tweens::LocalMoveX(t, 1.0f, 0.5f));
        trace.push_back("moved " + std::to_string(Frame()));
        Sequence s = engine::Tweens::Sequence().Append(engine::Tweens::LocalMoveY(t, 1.0f, 0.25f));
        co_await WaitForTween(s);
        trace.push_back("sequence " + std::to_string(Frame()));
        Tween killed = engine::Tweens::LocalMoveZ(t, 1.0f, 10.0f).SetId("long");
        co_await WaitForTween(killed);
        trace.push_back("killed " + std::to_string(Frame()));
        // The tween is already over, so this await must go straight on; nothing would come later
        // to wake the task.
        co_await WaitForTween(killed);
        trace.push_back("no wait");
    };
    Task<> task = body();
    Steps(50);
    EXPECT_FALSE(task.IsCompleted());
    // The kill resumes the waiting task before it returns. No step follows, so the trace still
    // says frame 50 and the task is already complete.
    engine::Tweens::Kill("long");
    EXPECT_TRUE(task.IsCompleted());
    // The sequence was made in frame 30's tween phase, so it first moved in frame 31.
    EXPECT_EQ(trace, (std::vector<std::string>{"moved 30", "sequence 45", "killed 50", "no wait"}));
}

TEST_F(TweensTest, AwaitingTaskIsEndedWhenTheApplicationGoesFirst) {
    Transform& t = NewTransform();
    bool resumed = false;
    auto body = [&]() -> Task<> {
        co_await WaitForTween(engine::Tweens::LocalMoveX(t, 1.0f, 10.0f));
        resumed = true;
    };
    Task<> task = body();
    Step();
    // The task is suspended on a 10 s tween and its handle outlives the application. The reset has
    // to end the wait without running the rest of the body.
    app.reset();
    EXPECT_FALSE(resumed);
}

TEST_F(TweensTest, ThrowingCallbackIsLoggedAndTheTweenCarriesOn) {
    Transform& t = NewTransform();
    int completed = 0;
    // The callback throws in each of the 6 frames. The exception must neither leave Steps nor stop
    // the tween, so x still reaches 1 and OnComplete is called.
    engine::Tweens::LocalMoveX(t, 1.0f, 0.1f)
        .OnUpdate([] { throw std::runtime_error("boom"); })
        .OnComplete([&] { ++completed; });
    Steps(6);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A tween callback failed: boom"));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(X(t), 1.0f);
}

TEST_F(TweensTest, FinishedTweensAreRecycled) {
    Transform& t = NewTransform();
    // Each round makes a sequence and two tweens of no length, 300 in all, and a single step has
    // to finish all three.
    for (int i = 0; i < 100; ++i) {
        engine::Tweens::Sequence()
            .Append(engine::Tweens::LocalMoveX(t, 1.0f, 0.0f))
            .Join(engine::Tweens::Scale(t, 1.0f, 0.0f));
        Step();
    }
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
    Tween probe = engine::Tweens::LocalMoveX(t, 1.0f, 0.0f);
    // A low slot shows that the rounds used the same few slots again; without reuse the index
    // would be in the hundreds.
    EXPECT_LT(probe.ref().slot, 4u);
}
