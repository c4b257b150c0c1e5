#include "HeadlessFixture.h"

#include "engine/tasks/Routine.h"

#include <vector>

using namespace engine;

class Routines : public testing_support::HeadlessFixture {
protected:
    RoutineScheduler& host() { return app->routines(); }
};

namespace {
Routine Counter(int& steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++steps;
        co_yield nullptr;
    }
}
} // namespace

TEST_F(Routines, FirstStepRunsInsideStartAndOneStepPerFrameAfter) {
    int steps = 0;
    auto h = host().Start(Counter(steps, 3));
    EXPECT_EQ(steps, 1);
    Step();
    EXPECT_EQ(steps, 2);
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
