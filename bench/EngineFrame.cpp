// Frame cost of the engine's own loop: idle components, pending delays, event raises.
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/time/Clock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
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

engine::Task<void> Rearm(int ms) {
    for (;;) {
        co_await engine::Delay(ms);
    }
}

// range(1) is the delay: 1 ms expires and re-arms every frame, a long one only waits.
void BM_TickPendingDelays(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Application app(&clock);
    const auto count = static_cast<int>(state.range(0));
    const auto ms = static_cast<int>(state.range(1));
    for (int i = 0; i < count; ++i) {
        Rearm(ms).Forget();
    }
    for (auto _ : state) {
        clock.Advance(kFrame * 1000.0);
        app.Tick(kFrame);
    }
    state.counters["pending"] = static_cast<double>(app.tasks().PendingCount());
    state.SetItemsProcessed(state.iterations() * count);
    // The waiting coroutines are destroyed with the application.
}
BENCHMARK(BM_TickPendingDelays)->Args({1000, 1})->Args({1000, 3600000});

constexpr int kHandlers = 10;

template <typename F>
double NanosPerCall(F&& f, int64_t calls) {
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
