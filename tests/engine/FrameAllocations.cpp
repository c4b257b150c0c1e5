// A frame in which nothing new starts allocates nothing: hooks, component updates,
// delays that expire and re-arm, delays and conditions that wait, routines that yield and
// running tweens all reuse what earlier frames made. Every operator new of this test
// binary is counted.
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tweens.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
} // namespace

// The replacements pair malloc with free; GCC sees only operator new and delete inlined
// around them and warns of a mismatch that is not there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

class Spinner : public Component {
  public:
    int updates = 0;

  protected:
    void Update() override { ++updates; }
};

Task<> EveryFrame(int& count) {
    for (;;) {
        co_await Delay(1);
        ++count;
    }
}

Task<> Waits(int ms) {
    co_await Delay(ms);
}

Task<> WaitsFor(const bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
}

Routine YieldsEveryFrame(int& count) {
    for (;;) {
        co_yield nullptr;
        ++count;
    }
}

} // namespace

class FrameAllocations : public testing_support::HeadlessFixture {};

TEST_F(FrameAllocations, AFrameWhereNothingNewStartsAllocatesNothing) {
    int hookRuns = 0;
    app->AddHook(FramePhase::Input, [&] { ++hookRuns; });
    app->AddHook(FramePhase::Tweens, [&] { ++hookRuns; });
    app->AddHook(FramePhase::Render, [&] { ++hookRuns; });
    // A hook removed in an earlier frame leaves nothing behind to do per frame.
    app->RemoveHook(app->AddHook(FramePhase::Render, [] {}));
    Spinner* spinner = GameObject::Create("spinner")->AddComponent<Spinner>();
    int resumed = 0;
    for (int i = 0; i < 50; ++i) {
        EveryFrame(resumed).Forget();
        Waits(3'600'000).Forget();
    }
    bool never = false;
    WaitsFor(never).Forget();
    int yields = 0;
    app->routines().Start(YieldsEveryFrame(yields));
    float value = 0.0f;
    Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1000.0f);
    Transform& moved = GameObject::Create("moved")->transform();
    Tweens::LocalMove(moved, {1, 2, 3}, 1000.0f);

    // The first frames start everything and let the lists grow to their size.
    Steps(5);
    const int updatesBefore = spinner->updates;
    const int resumedBefore = resumed;
    const int yieldsBefore = yields;
    const long before = g_allocations.load();
    Steps(20);
    const long allocations = g_allocations.load() - before;

    EXPECT_EQ(allocations, 0);
    // The frames did their work.
    EXPECT_EQ(spinner->updates - updatesBefore, 20);
    EXPECT_EQ(resumed - resumedBefore, 50 * 20);
    EXPECT_EQ(yields - yieldsBefore, 20);
    EXPECT_EQ(hookRuns, 3 * 25);
    EXPECT_GT(value, 0.0f);
    EXPECT_GT(moved.localPosition().x, 0.0f);
    EXPECT_EQ(app->tasks().PendingCount(), 101u);
}

TEST_F(FrameAllocations, HooksAddedOrRemovedWhileHooksRunKeepTheirOrder) {
    std::vector<int> ran;
    int second = 0;
    int added = 0;
    app->AddHook(FramePhase::Tweens, [&] {
        ran.push_back(1);
        // Removing a later hook of the same phase stops it in this frame; one added now
        // waits for the next frame.
        app->RemoveHook(second);
        if (added == 0) {
            added = app->AddHook(FramePhase::Tweens, [&] { ran.push_back(3); });
        }
    });
    second = app->AddHook(FramePhase::Tweens, [&] { ran.push_back(2); });
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    ran.clear();
    Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}
