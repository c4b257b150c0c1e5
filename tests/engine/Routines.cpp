/*
 * Checks the routine scheduler one frame at a time: a test starts a small coroutine through
 * host(), advances the headless app with Step or Steps, then compares counters, frame numbers or
 * an order list with the expected values. The two tests at the end need no app and cover how a
 * function signature is split into a declaring scope and a name, and what a freshly made routine
 * reports about itself.
 */
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Routine.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <string>
#include <vector>

using namespace engine;

class Routines : public testing_support::HeadlessFixture {
  protected:
    RoutineScheduler& host() { return app->routines(); }
};

namespace {
// Yields after the last count as well, so a count of 3 reaches 3 on the third resume and ends only
// on the fourth, while a count of 0 ends on the first. steps is a reference and must outlive the
// routine.
Routine Counter(int& steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++steps;
        co_yield nullptr;
    }
}

struct UpdateProbe : Component {
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

struct Walker {
    static Routine Walk() { co_return; }
    Routine Run(int) const { co_return; }
    template <typename T> Routine Carry(T) { co_return; }
};
} // namespace

namespace trail {
Routine Hike() {
    co_return;
}
} // namespace trail

TEST_F(Routines, FirstStepRunsInsideStartAndOneStepPerFrameAfter) {
    int steps = 0;
    auto h = host().Start(Counter(steps, 3));
    EXPECT_EQ(steps, 1);
    Step();
    EXPECT_EQ(steps, 2);
    // Frame 2 takes the third step and frame 3 leaves the loop; the other frames show that a
    // finished routine is not resumed.
    Steps(5);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, StoppedRoutineTakesNoFurtherStep) {
    int steps = 0;
    auto h = host().Start(Counter(steps, 10));
    Step();
    host().Stop(h);
    Steps(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, RoutineStoppingItselfEndsAfterTheCurrentStep) {
    int steps = 0;
    RoutineHandle self;
    auto body = [&]() -> Routine {
        for (;;) {
            ++steps;
            // The first step runs inside Start, before self is assigned, so the second step is the
            // earliest at which the routine can stop itself.
            if (steps == 2) {
                host().Stop(self);
            }
            co_yield nullptr;
        }
    };
    self = host().Start(body());
    Steps(4);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, WaitsForAnotherRoutineConditionAndSeconds) {
    int inner = 0;
    std::vector<int> frames;
    bool flag = false;
    auto outer = [&]() -> Routine {
        // Started in frame 0, the inner routine steps there and in frame 1 and ends in frame 2, so
        // outer goes on in frame 3.
        co_yield yield::Routine(host().Start(Counter(inner, 2)));
        frames.push_back(Time::frameCount());
        co_yield yield::Until([&] { return flag; });
        frames.push_back(Time::frameCount());
        co_yield yield::Seconds(0.05f);
        frames.push_back(Time::frameCount());
    };
    host().Start(outer());
    Steps(2); // the inner routine takes its last step in frame 2
    EXPECT_TRUE(frames.empty());
    Step();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], 3);
    Steps(2);
    EXPECT_EQ(frames.size(), 1u);
    flag = true;
    Step();
    ASSERT_EQ(frames.size(), 2u);
    // Frames 4 and 5 pass with flag false, so this is frame 6, and the 0.05 s wait ends in frame
    // 9.
    int flagFrame = frames[1];
    Steps(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2], flagFrame + 3); // 3/60 s reaches 0.05 s
}

TEST_F(Routines, ErrorInAStepIsLoggedAndEndsTheRoutine) {
    auto bad = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    };
    auto h = host().Start(bad());
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(log.Count(LogLevel::Error, "routine failed"), 1u);
}

TEST_F(Routines, EndCallbackRunsRightAfterTheLastStepInWhicheverPhaseItEnds) {
    std::vector<std::string> order;
    int steps = 0;
    host().Start(Counter(steps, 0), nullptr, [&] { order.push_back("ended in Start"); });
    EXPECT_EQ(order, (std::vector<std::string>{"ended in Start"}));

    auto fixed = []() -> Routine { co_yield yield::FixedUpdate(); };
    host().Start(fixed(), nullptr, [&] { order.push_back("fixed ended"); });
    // Updates run after the frame's fixed steps and before its routine phase.
    GameObject::Create("Probe")->AddComponent<UpdateProbe>()->onUpdate = [&] { order.push_back("update"); };
    // Stop ends this one without its end callback, unlike the throw below, which does run it.
    auto stopped = host().Start(Counter(steps, 5), nullptr, [&] { order.push_back("stopped"); });
    host().Stop(stopped);
    auto bad = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    };
    host().Start(bad(), nullptr, [&] { order.push_back("failed"); });
    Step(0.03f);
    EXPECT_EQ(order, (std::vector<std::string>{"ended in Start", "fixed ended", "update", "failed"}));
    Steps(2);
    EXPECT_EQ(std::count(order.begin(), order.end(), "failed"), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), "stopped"), 0);
}

TEST(RoutineOrigin, DeclaringScopeAndFunctionNameFromTheSignature) {
    struct Row {
        const char* function;
        const char* declaringType;
        const char* kind;
    };
    // Only the innermost scope is kept, so game::Outer::Inner::Go gives Inner, and both spellings
    // of an anonymous namespace give an empty one. Commas, spaces and colons inside template
    // arguments must not split the name.
    const Row rows[] = {
        {"static engine::Routine Foo::Bar(float, std::string)", "Foo", "Bar"},
        {"engine::Routine Foo::Mem(int) const", "Foo", "Mem"},
        {"engine::Routine Foo::Tpl(T) [with T = std::vector<int>]", "Foo", "Tpl"},
        {"engine::Routine Box<std::pair<int, int> >::Open()", "Box<std::pair<int, int> >", "Open"},
        {"engine::Routine game::Outer::Inner::Go(std::function<bool()>)", "Inner", "Go"},
        {"engine::Routine {anonymous}::Counting(int&, int)", "", "Counting"},
        {"engine::Routine (anonymous namespace)::Counting(int &, int)", "", "Counting"},
        {"engine::Routine Glob()", "", "Glob"},
        {"Foo::Bar(int)::<lambda()>", "Bar", "<lambda()>"},
        {"Bar", "", "Bar"},
    };
    for (const Row& row : rows) {
        RoutineOrigin origin = ParseRoutineOrigin(row.function);
        EXPECT_EQ(origin.declaringType, row.declaringType) << row.function;
        EXPECT_EQ(origin.kind, row.kind) << row.function;
    }
}

TEST(RoutineOrigin, EveryRoutineKnowsTheFunctionThatMadeIt) {
    int steps = 0;
    EXPECT_EQ(Routine{}.origin().kind, "");
    EXPECT_EQ(Counter(steps, 1).origin().kind, "Counter");
    EXPECT_EQ(Counter(steps, 1).origin().declaringType, "");
#if defined(__cpp_lib_source_location)
    // Scopes are checked only where the library has std::source_location; the plain names after
    // the #endif must hold without it too.
    EXPECT_EQ(Walker::Walk().origin().declaringType, "Walker");
    EXPECT_EQ(Walker{}.Run(1).origin().declaringType, "Walker");
    EXPECT_EQ(Walker{}.Carry(2.0).origin().kind, "Carry");
    EXPECT_EQ(trail::Hike().origin().declaringType, "trail");
#endif
    EXPECT_EQ(Walker::Walk().origin().kind, "Walk");
    EXPECT_EQ(Walker{}.Run(1).origin().kind, "Run");
}
