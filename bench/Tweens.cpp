// Update cost per active tween: 10 000 eased float tweens, ours beside tweeny doing the
// same out-quad interpolation and handing each step's value to a callback, and beside a
// plain loop that evaluates the same ease and calls the same std::function setter (goal:
// within 1.5 times that loop at its fastest place in a cache line).
#include "engine/tween/Tweens.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kFrameMs = 16;
// Long enough that no tween ends during a run, so every update does the full work.
constexpr float kSeconds = 1000.0f;
constexpr uint32_t kMilliseconds = 1000000;

void MakeOurs(std::vector<float>& values) {
    for (float& v : values) {
        engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, kSeconds)
            .SetEase(engine::Ease::OutQuad);
    }
}

std::vector<tweeny::tween<float>> MakeTweeny(std::vector<float>& values) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(values.size());
    for (float& v : values) {
        tweens.push_back(tweeny::from(0.0f)
                             .to(1.0f)
                             .during(kMilliseconds)
                             .via(tweeny::easing::quadraticOut)
                             .onStep([&v](float x) {
                                 v = x;
                                 return false;
                             }));
    }
    return tweens;
}

void StepTweeny(std::vector<tweeny::tween<float>>& tweens) {
    for (auto& t : tweens) {
        t.step(kFrameMs);
    }
}

void PerTween(benchmark::State& state) {
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(kTweens),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OursFloatTweens(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Application app(&clock);
    std::vector<float> values(kTweens, 0.0f);
    MakeOurs(values);
    engine::TweenManager& manager = engine::TweenManager::Current();
    // The first update reads every start value.
    manager.Update(kFrame, kFrame);
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state);
}
BENCHMARK(BM_OursFloatTweens);

void BM_TweenyFloatTweens(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    auto tweens = MakeTweeny(values);
    for (auto _ : state) {
        StepTweeny(tweens);
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state);
}
BENCHMARK(BM_TweenyFloatTweens);

// Both in one loop, so the ratio compares runs made under the same conditions.
void BM_SideBySide(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Application app(&clock);
    std::vector<float> ours(kTweens, 0.0f);
    std::vector<float> theirs(kTweens, 0.0f);
    MakeOurs(ours);
    auto tweens = MakeTweeny(theirs);
    engine::TweenManager& manager = engine::TweenManager::Current();
    manager.Update(kFrame, kFrame);
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration theirTime{};
    for (auto _ : state) {
        auto a = Clock::now();
        manager.Update(kFrame, kFrame);
        auto b = Clock::now();
        StepTweeny(tweens);
        auto c = Clock::now();
        benchmark::DoNotOptimize(ours.data());
        benchmark::DoNotOptimize(theirs.data());
        oursTime += b - a;
        theirTime += c - b;
        state.SetIterationTime(std::chrono::duration<double>(c - a).count());
    }
    double perTween = 1e9 / (static_cast<double>(state.iterations()) * kTweens);
    double oursNs = std::chrono::duration<double>(oursTime).count() * perTween;
    double theirNs = std::chrono::duration<double>(theirTime).count() * perTween;
    state.counters["ours_ns"] = oursNs;
    state.counters["tweeny_ns"] = theirNs;
    state.counters["ratio"] = theirNs > 0.0 ? oursNs / theirNs : 0.0;
}
BENCHMARK(BM_SideBySide)->UseManualTime();

// The peer: what any tween update must do at the least.
struct PlainTween {
    double elapsed = 0.0;
    float duration = kSeconds;
    float start = 0.0f;
    float change = 1.0f;
    std::function<void(float)> setter;
};

std::vector<PlainTween> MakePlain(std::vector<float>& values) {
    std::vector<PlainTween> tweens(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        float& v = values[i];
        tweens[i].setter = [&v](float x) { v = x; };
    }
    return tweens;
}

// Where the loop falls in its 64-byte line (so where its branches fall) changes its speed
// by up to a fifth on the machine measured, more than the same change does to the
// manager's update. So the peer is built at each 16-byte place in a line, each copy
// aligned so that no other change moves it, and its fastest place counts: the peer is
// never handicapped by where the linker happened to put it.
template <int Pad> [[gnu::noinline, gnu::aligned(64)]] void StepPlainAt(std::vector<PlainTween>& tweens) {
#if defined(__x86_64__) || defined(__i386__)
    if constexpr (Pad > 0) {
        // No-ops (0x90), run once a pass, that move the loop along its line.
        asm volatile(".skip %c0, 0x90" : : "i"(Pad));
    }
#endif
    for (PlainTween& t : tweens) {
        t.elapsed += kFrame;
        float eased = engine::EaseEvaluate(engine::Ease::OutQuad, static_cast<float>(t.elapsed / t.duration));
        t.setter(t.start + t.change * eased);
    }
}

using StepPlain = void (*)(std::vector<PlainTween>&);
constexpr StepPlain kPlainPlaces[] = {StepPlainAt<0>, StepPlainAt<16>, StepPlainAt<32>, StepPlainAt<48>};
constexpr size_t kPlaces = std::size(kPlainPlaces);

void BM_OursVsPlainLoop(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Application app(&clock);
    std::vector<float> ours(kTweens, 0.0f);
    std::vector<float> theirs(kTweens, 0.0f);
    MakeOurs(ours);
    auto plain = MakePlain(theirs);
    engine::TweenManager& manager = engine::TweenManager::Current();
    manager.Update(kFrame, kFrame);
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    // Each pass steps the plain tweens once, with the copy at the next place.
    Clock::duration plainTime[kPlaces]{};
    int64_t plainPasses[kPlaces]{};
    size_t place = 0;
    for (auto _ : state) {
        auto a = Clock::now();
        manager.Update(kFrame, kFrame);
        auto b = Clock::now();
        kPlainPlaces[place](plain);
        auto c = Clock::now();
        benchmark::DoNotOptimize(ours.data());
        benchmark::DoNotOptimize(theirs.data());
        oursTime += b - a;
        plainTime[place] += c - b;
        plainPasses[place] += 1;
        place = (place + 1) % kPlaces;
        state.SetIterationTime(std::chrono::duration<double>(b - a).count());
    }
    double perTween = 1e9 / (static_cast<double>(state.iterations()) * kTweens);
    double oursNs = std::chrono::duration<double>(oursTime).count() * perTween;
    double plainNs = 0.0;
    double slowestNs = 0.0;
    for (size_t k = 0; k < kPlaces; ++k) {
        if (plainPasses[k] == 0) {
            continue;
        }
        double ns = std::chrono::duration<double>(plainTime[k]).count() * 1e9 /
                    (static_cast<double>(plainPasses[k]) * kTweens);
        plainNs = plainNs == 0.0 ? ns : std::min(plainNs, ns);
        slowestNs = std::max(slowestNs, ns);
    }
    state.counters["ours_ns"] = oursNs;
    state.counters["plain_loop_ns"] = plainNs;
    state.counters["plain_loop_slowest_place_ns"] = slowestNs;
    state.counters["ratio_vs_plain_loop"] = plainNs > 0.0 ? oursNs / plainNs : 0.0;
}
BENCHMARK(BM_OursVsPlainLoop)->UseManualTime();

// What the game mostly runs: short sequences of two joined transform tweens with a
// completion callback, restarted when they end.
void BM_OursSequences(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Application app(&clock);
    constexpr int kSequences = 1000;
    int completed = 0;
    for (int i = 0; i < kSequences; ++i) {
        engine::Transform& t = engine::GameObject::Create("note")->transform();
        engine::Tweens::Sequence()
            .Append(engine::Tweens::LocalMove(t, {1, 2, 3}, 0.5f))
            .Join(engine::Tweens::LocalAxisAdd(t, engine::Vector3::right(), 360.0f, 0.3f))
            .OnComplete([&completed] { ++completed; })
            .SetLoops(-1);
    }
    engine::TweenManager& manager = engine::TweenManager::Current();
    for (auto _ : state) {
        manager.Update(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(completed);
    state.counters["per_sequence"] =
        benchmark::Counter(static_cast<double>(kSequences),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OursSequences);

} // namespace

BENCHMARK_MAIN();
