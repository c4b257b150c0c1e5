/*
 * Pins the order of the phases inside one frame and the way scaled time drives fixed steps. In the
 * order test each participant pushes its name to a shared trace, and a single Step must produce
 * the whole list.
 */
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// The component and the coroutines reach the test's local vector through this pointer, so it must
// be set before Step and cleared before the vector goes.
std::vector<std::string>* g_trace = nullptr;

class Recorder : public Component {
  protected:
    void Update() override { g_trace->push_back("update"); }
};

Task<> AfterNextFrame() {
    co_await NextFrame();
    g_trace->push_back("task");
}

Routine OneStep() {
    co_yield nullptr;
    g_trace->push_back("routine");
}
} // namespace

class FrameOrder : public testing_support::HeadlessFixture {};

TEST_F(FrameOrder, OneFrameRunsInputUpdateTasksRoutinesTweensRender) {
    std::vector<std::string> trace;
    g_trace = &trace;
    // Hooks are added in the reverse of their frame order, so registration order cannot produce
    // the expected trace.
    app->AddHook(FramePhase::Render, [&] { trace.push_back("render"); });
    app->AddHook(FramePhase::Tweens, [&] { trace.push_back("tweens"); });
    app->AddHook(FramePhase::Input, [&] { trace.push_back("input"); });
    GameObject::Create("recorder")->AddComponent<Recorder>();
    AfterNextFrame().Forget();
    app->routines().Start(OneStep());

    Step();

    EXPECT_EQ(trace, (std::vector<std::string>{"input", "update", "task", "routine", "tweens", "render"}));
    g_trace = nullptr;
}

TEST_F(FrameOrder, TimeAdvancesWithScaleAndFixedStepsRunEvery20Milliseconds) {
    Time::SetTimeScale(0.5f);
    std::vector<int> fixedFrames;
    // A coroutine lambda reads its captures through the closure object, so the closure is a named
    // variable that outlives the steps.
    auto routine = [&]() -> Routine {
        for (;;) {
            co_yield yield::FixedUpdate();
            fixedFrames.push_back(Time::frameCount());
        }
    };
    app->routines().Start(routine());
    Steps(4, 0.02f);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::time(), 0.04f, 1e-6);
    // Half speed: one fixed step every second frame.
    EXPECT_EQ(fixedFrames, (std::vector<int>{2, 4}));
}
