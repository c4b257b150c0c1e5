// Frame cost of the engine's own loop: idle components, pending delays (against a bare
// coroutine-resume loop), event raises (against a loop of std::function calls).
#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/time/Clock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Idle : public engine::Component {
  protected:
    void Update() override {}
};

void BM_TickIdleComponents(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Application app(&clock);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("Idle")->AddComponent<Idle>();
    }
    // The first frame runs every Start.
    app.Tick(kFrame);
    for (auto _ : state) {
        clock.Advance(kFrame * 1000.0);
        app.Tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickIdleComponents)->Arg(10000);

int g_resumed = 0;

engine::Task<void> Rearm(int ms) {
    for (;;) {
        co_await engine::Delay(ms);
        ++g_resumed;
    }
}

// The peer: the least a frame loop can do to run a coroutine once a frame, resume it and
// let it queue itself again.
struct BareQueue {
    std::vector<std::coroutine_handle<>> waiting;
    std::vector<std::coroutine_handle<>> running;
    void Run() {
        running.swap(waiting);
        for (auto h : running) {
            h.resume();
        }
        running.clear();
    }
    ~BareQueue() {
        for (auto h : waiting) {
            h.destroy();
        }
    }
};

struct BareAwait {
    BareQueue* queue;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { queue->waiting.push_back(h); }
    void await_resume() const noexcept {}
};

struct BareRoutine {
    struct promise_type {
        BareRoutine get_return_object() { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
};

BareRoutine BareRearm(BareQueue& queue) {
    for (;;) {
        co_await BareAwait{&queue};
        ++g_resumed;
    }
}

// range(1) is the delay: 1 ms expires and re-arms every frame, a long one only waits.
// Items are the delays resumed; waiting ones do no work and count none.
void BM_TickPendingDelays(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Application app(&clock);
    const auto count = static_cast<int>(state.range(0));
    const auto ms = static_cast<int>(state.range(1));
    for (int i = 0; i < count; ++i) {
        Rearm(ms).Forget();
    }
    g_resumed = 0;
    for (auto _ : state) {
        clock.Advance(kFrame * 1000.0);
        app.Tick(kFrame);
    }
    state.counters["waiting"] = static_cast<double>(app.tasks().PendingCount());
    state.SetItemsProcessed(g_resumed);
    // The waiting coroutines are destroyed with the application.
}
BENCHMARK(BM_TickPendingDelays)->Args({1000, 1})->Args({1000, 3600000});

// 1000 delays that expire every frame beside the bare resume loop, timed in turns in one
// run; the ratio is ours over the bare loop, per frame.
void BM_ExpiringDelaysVsBareResume(benchmark::State& state) {
    constexpr int kCount = 1000;
    engine::ManualClock clock;
    engine::Application app(&clock);
    for (int i = 0; i < kCount; ++i) {
        Rearm(1).Forget();
    }
    BareQueue queue;
    for (int i = 0; i < kCount; ++i) {
        BareRearm(queue);
    }
    // Only the task phase is timed: the rest of a frame is the same with or without delays.
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration bare{};
    g_resumed = 0;
    for (auto _ : state) {
        clock.Advance(kFrame * 1000.0);
        auto a = Clock::now();
        app.tasks().Run(app.time().frameCount + 1, kFrame);
        auto b = Clock::now();
        queue.Run();
        auto c = Clock::now();
        ours += b - a;
        bare += c - b;
        state.SetIterationTime(std::chrono::duration<double>(c - a).count());
    }
    state.SetItemsProcessed(g_resumed);
    const double frames = static_cast<double>(state.iterations());
    const double oursNs = std::chrono::duration<double, std::nano>(ours).count() / frames;
    const double bareNs = std::chrono::duration<double, std::nano>(bare).count() / frames;
    state.counters["ours_ns"] = oursNs;
    state.counters["bare_resume_ns"] = bareNs;
    state.counters["ratio_vs_bare_resume"] = bareNs > 0.0 ? oursNs / bareNs : 0.0;
}
BENCHMARK(BM_ExpiringDelaysVsBareResume)->UseManualTime();

constexpr int kHandlers = 10;

template <typename F> double NanosPerCall(F&& f, int64_t calls) {
    auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < calls; ++i) {
        f();
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(calls);
}

void BM_EventRaise(benchmark::State& state) {
    int64_t sum = 0;
    engine::Event<int> event;
    std::vector<std::function<void(int)>> functions;
    for (int i = 0; i < kHandlers; ++i) {
        event.Add([&sum](int v) { sum += v; });
        functions.emplace_back([&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kHandlers);

    // The baseline is timed here as well so that the ratio compares like with like.
    constexpr int64_t kCalls = 200000;
    double eventNs = NanosPerCall(
        [&] {
            event.Raise(1);
            benchmark::DoNotOptimize(sum);
        },
        kCalls);
    double loopNs = NanosPerCall(
        [&] {
            for (const auto& f : functions) {
                f(1);
            }
            benchmark::DoNotOptimize(sum);
        },
        kCalls);
    state.counters["event_vs_function_loop"] = loopNs > 0.0 ? eventNs / loopNs : 0.0;
}
BENCHMARK(BM_EventRaise);

void BM_FunctionLoop(benchmark::State& state) {
    int64_t sum = 0;
    std::vector<std::function<void(int)>> functions;
    for (int i = 0; i < kHandlers; ++i) {
        functions.emplace_back([&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        for (const auto& f : functions) {
            f(1);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kHandlers);
}
BENCHMARK(BM_FunctionLoop);

} // namespace

BENCHMARK_MAIN();
