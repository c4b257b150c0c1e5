// Float tweens in the middle of their run take the update's short path; these check that
// every rule of the general one still holds there: the order setters run in, changes made
// while running, kills and completes from inside a pass, tweens made during a pass, and
// recycling around them.
#include "HeadlessFixture.h"

#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// A float tween from 0 to 1 over `seconds` that counts its setter's calls.
struct Probe {
    float value = 0.0f;
    int calls = 0;
    std::function<void()> onSet;

    Tween Start(float seconds = 1.0f) {
        return engine::Tweens::To([this] { return value; },
                                  [this](float v) {
                                      value = v;
                                      if (onSet) {
                                          onSet();
                                      }
                                      // Read after onSet, which may make tweens.
                                      ++calls;
                                  },
                                  1.0f, seconds)
            .SetEase(Ease::Linear);
    }
};

} // namespace

class TweensFloat : public testing_support::HeadlessFixture {};

TEST_F(TweensFloat, SettersRunInCreationOrderWhateverPathEachTakes) {
    std::string calls;
    auto make = [&](char name, float seconds) {
        return engine::Tweens::To([] { return 0.0f; }, [&calls, name](float) { calls += name; }, 1.0f,
                                  seconds);
    };
    make('a', 2.0f);
    make('b', 2.0f).OnUpdate([] {});
    make('c', 2.0f);
    make('d', 2.0f).SetDelay(0.05f);
    make('e', 0.5f).SetLoops(-1, LoopType::Yoyo);
    // A tween on one value made later wins every frame, also over one on another path.
    float shared = 0.0f;
    engine::Tweens::To([] { return 0.0f; }, [&](float v) { shared = v; }, 10.0f, 1.0f).OnUpdate([] {});
    engine::Tweens::To([] { return 0.0f; }, [&](float v) { shared = v; }, -10.0f, 1.0f).SetEase(Ease::Linear);
    Steps(10);
    calls.clear();
    Steps(3);
    EXPECT_EQ(calls, "abcdeabcdeabcde");
    EXPECT_NEAR(shared, -10.0f * 13.0f / 60.0f, 1e-4);
    // Past the end of its first loop, e goes on in the general path and keeps its place.
    Steps(30);
    calls.clear();
    Step();
    EXPECT_EQ(calls, "abcde");
}

// A linear 1 s tween run half way, changed, then run on for some frames.
struct Change {
    const char* name;
    std::function<void(Tween&, int&)> change;
    int frames;
    float value;
    int calls;
    int onUpdates;
};

TEST_F(TweensFloat, ChangesMadeWhileRunningTakeEffectAtTheNextUpdate) {
    const std::vector<Change> cases = {
        {"ease", [](Tween& t, int&) { t.SetEase(Ease::InQuad); }, 15, 0.5625f, 15, 0},
        {"time scale", [](Tween&, int&) { Time::SetTimeScale(0.5f); }, 30, 0.75f, 30, 0},
        {"unscaled",
         [](Tween& t, int&) {
             Time::SetTimeScale(0.0f);
             t.SetUpdate(true);
         },
         15, 0.75f, 15, 0},
        {"yoyo loops", [](Tween& t, int&) { t.SetLoops(2, LoopType::Yoyo); }, 60, 0.5f, 60, 0},
        {"on update", [](Tween& t, int& n) { t.OnUpdate([&n] { ++n; }); }, 15, 0.75f, 15, 15},
        {"kill", [](Tween& t, int&) { t.Kill(); }, 15, 0.5f, 0, 0},
        {"complete", [](Tween& t, int&) { t.Complete(); }, 15, 1.0f, 1, 0},
        {"into a sequence", [](Tween& t, int&) { engine::Tweens::Sequence().Append(t).SetId("case"); }, 15,
         0.25f, 15, 0},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(1.0f);
        Probe p;
        int onUpdates = 0;
        Tween t = p.Start();
        Steps(30);
        ASSERT_NEAR(p.value, 0.5f, 1e-5);
        p.calls = 0;
        c.change(t, onUpdates);
        Steps(c.frames);
        EXPECT_NEAR(p.value, c.value, 1e-5);
        EXPECT_EQ(p.calls, c.calls);
        EXPECT_EQ(onUpdates, c.onUpdates);
        t.Kill();
        engine::Tweens::Kill("case");
    }
    Time::SetTimeScale(1.0f);
}

TEST_F(TweensFloat, KillsAndCompletesFromInsideAPassActAtOnce) {
    Probe a, b, c, d, e;
    int bCompleted = 0;
    int cKilled = 0;
    int dCompleted = 0;
    Tween ta = a.Start();
    Tween tb = b.Start().OnComplete([&] { ++bCompleted; });
    Tween tc = c.Start().OnKill([&] { ++cKilled; });
    Tween td = d.Start().OnComplete([&] { ++dCompleted; });
    e.Start();
    Steps(30);
    // In one pass: d completes itself, e kills a, which was updated earlier in the pass; a
    // completes b and kills c, both not yet updated in it.
    a.onSet = [&] {
        tb.Complete();
        tc.Kill();
    };
    bool dOnce = true;
    d.onSet = [&] {
        if (std::exchange(dOnce, false)) {
            td.Complete();
        }
    };
    e.onSet = [&] { ta.Kill(); };
    a.calls = b.calls = c.calls = d.calls = e.calls = 0;
    Step();
    EXPECT_EQ(a.calls, 1);
    EXPECT_NEAR(a.value, 31.0f / 60.0f, 1e-5);
    EXPECT_EQ(b.value, 1.0f);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(bCompleted, 1);
    EXPECT_EQ(c.calls, 0);
    EXPECT_EQ(cKilled, 1);
    // d's setter ran for its step, then once more for its end value.
    EXPECT_EQ(d.value, 1.0f);
    EXPECT_EQ(d.calls, 2);
    EXPECT_EQ(dCompleted, 1);
    EXPECT_EQ(e.calls, 1);

    Steps(10);
    EXPECT_EQ(a.calls + b.calls + c.calls + d.calls, 4);
    EXPECT_EQ(e.calls, 11);
    EXPECT_FALSE(ta.IsActive() || tb.IsActive() || tc.IsActive() || td.IsActive());
    EXPECT_EQ(bCompleted + dCompleted, 2);
}

TEST_F(TweensFloat, TweenMadeDuringAPassIsFoundAtOnceAndMovesFromTheNextFrame) {
    Probe a, b, late;
    a.Start();
    b.Start();
    Steps(30);
    bool found = false;
    size_t count = 0;
    bool once = true;
    a.onSet = [&] {
        if (!std::exchange(once, false)) {
            return;
        }
        late.Start().SetId("late");
        found = engine::Tweens::IsTweening("late");
        count = TweenManager::Current().ActiveCount();
    };
    Step();
    EXPECT_TRUE(found);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(late.calls, 0);
    std::string order;
    a.onSet = [&] { order += 'a'; };
    b.onSet = [&] { order += 'b'; };
    late.onSet = [&] { order += 'l'; };
    Steps(2);
    EXPECT_EQ(order, "ablabl");

    // One made and killed by id in the same pass never runs.
    Probe never;
    once = true;
    a.onSet = [&] {
        if (std::exchange(once, false)) {
            never.Start().SetId("never");
        }
    };
    int killed = -1;
    b.onSet = [&] {
        if (killed < 0) {
            killed = engine::Tweens::Kill("never");
        }
    };
    Steps(3);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(never.calls, 0);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 3u);
}

TEST_F(TweensFloat, RunningTweensKeepTheirStateWhenEndedOnesAreRecycled) {
    Probe shortOne, longOne, next;
    shortOne.Start(0.1f);
    Tween t = longOne.Start();
    Steps(30);
    ASSERT_EQ(shortOne.value, 1.0f);
    // The ended tween's slot and place were given up; the running one moved down.
    Tween n = next.Start();
    EXPECT_EQ(n.ref().slot, 0u);
    t.SetEase(Ease::InQuad);
    Steps(15);
    EXPECT_NEAR(longOne.value, 0.5625f, 1e-5);
    EXPECT_EQ(longOne.calls, 45);
    EXPECT_NEAR(next.value, 0.25f, 1e-5);
    Steps(15);
    EXPECT_EQ(longOne.value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensFloat, ThrowingSetterIsLoggedAndTheTweenRunsToItsEnd) {
    int calls = 0;
    int completed = 0;
    engine::Tweens::To([] { return 0.0f; },
                       [&](float) {
                           ++calls;
                           throw std::runtime_error("bad value");
                       },
                       1.0f, 0.5f)
        .OnComplete([&] { ++completed; });
    Steps(40);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A tween callback failed: bad value"));
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensFloat, StepBackToNearItsStartSnapsToTheStartValue) {
    Probe p;
    p.Start();
    Steps(30);
    // Back to within the start's snap distance: the value is the start's, exactly.
    TweenManager::Current().Update(-0.5f, -0.5f);
    EXPECT_EQ(p.value, 0.0f);
    Step();
    EXPECT_NEAR(p.value, 1.0f / 60.0f, 1e-5);
}
