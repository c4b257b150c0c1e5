// Hot paths of the framework services: a pool round trip of the shipped banknote template
// against instantiating the same template and against a plain free-list pool of the same
// copies (bench/peers/FreeListPool.h), and the start of a keyed timed callback.
#include "content/Templates.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/routines/CoroutineController.h"
#include "game/gameplay/stacks/MoneyController.h"

#include "bench/peers/FreeListPool.h"
#include "bench/support/BenchGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A headless game with the shipped pools and templates, and only the managers pooled
// gameplay objects need; stored preferences go to a directory of its own.
class PoolGame : public BenchGame {
  public:
    PoolGame()
        : BenchGame("pool", {ManagerEnums::DataManager, ManagerEnums::PoolManager,
                             ManagerEnums::SettingManager, ManagerEnums::HapticManager}) {}
    PoolManager& Pool() { return *GameInstaller::Instance()->SystemLocator().PoolManager(); }
};

template <typename F> double NanosPerCall(F&& f, int64_t calls) {
    auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < calls; ++i) {
        f();
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(calls);
}

const engine::Vector3 kPlace{1, 2, 3};

void PoolRoundTrip(PoolManager& pool) {
    MoneyController* money = pool.Instantiate<MoneyController>("Money", kPlace);
    benchmark::DoNotOptimize(money);
    pool.Destroy("Money", money);
}

// What the pool saves: a fresh copy of the same template, placed the same way. Copies live
// as long as the scene, so the peer is timed over a bounded number of calls.
void InstantiateTemplate() {
    engine::GameObject* copy = engine::Resources::Instantiate(content::MoneyPrefab);
    copy->transform().SetPosition(kPlace);
    benchmark::DoNotOptimize(copy);
}

void BM_PoolRoundTrip(benchmark::State& state) {
    PoolGame game;
    PoolManager& pool = game.Pool();
    for (auto _ : state) {
        PoolRoundTrip(pool);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolRoundTrip);

// Both timed in turns in one run, so that the ratio compares like with like.
void BM_PoolRoundTripVsInstantiate(benchmark::State& state) {
    PoolGame game;
    PoolManager& pool = game.Pool();
    constexpr int64_t kCalls = 2000;
    double poolNs = 0.0;
    double instantiateNs = 0.0;
    for (auto _ : state) {
        poolNs += NanosPerCall([&] { PoolRoundTrip(pool); }, kCalls);
        instantiateNs += NanosPerCall(InstantiateTemplate, kCalls);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["pool_round_trip_ns"] = poolNs / rounds;
    state.counters["instantiate_ns"] = instantiateNs / rounds;
    state.counters["ratio_vs_instantiate"] = instantiateNs > 0.0 ? poolNs / instantiateNs : 0.0;
}
BENCHMARK(BM_PoolRoundTripVsInstantiate)->Iterations(20)->Unit(benchmark::kMillisecond);

// Both timed in turns in one run; the peer pool holds copies of the same template. Each
// pool has as many banknotes in use as the largest shipped level, as during play.
void BM_PoolRoundTripVsFreeList(benchmark::State& state) {
    PoolGame game;
    PoolManager& pool = game.Pool();
    FreeListPool peer(content::MoneyPrefab, &engine::GameObject::Create("PeerPool")->transform());
    // As many free copies as the game's pool starts with, handed out first in, first out.
    const auto* provider = dynamic_cast<BasicPoolProvider*>(pool.PoolProvider());
    std::vector<engine::GameObject*> made;
    for (size_t i = 0; i < provider->FreeObjects("Money")->size(); ++i) {
        made.push_back(peer.Take(kPlace, {}, nullptr));
    }
    for (engine::GameObject* item : made) {
        peer.Give(item);
    }
    constexpr int kInUse = 240;
    for (int i = 0; i < kInUse; ++i) {
        pool.Instantiate<MoneyController>("Money", kPlace);
        peer.Take(kPlace, {}, nullptr);
    }
    constexpr int64_t kCalls = 20000;
    double poolNs = 0.0;
    double peerNs = 0.0;
    for (auto _ : state) {
        poolNs += NanosPerCall([&] { PoolRoundTrip(pool); }, kCalls);
        peerNs += NanosPerCall(
            [&] {
                engine::GameObject* money = peer.Take(kPlace, {}, nullptr);
                benchmark::DoNotOptimize(money->GetComponent<MoneyController>());
                peer.Give(money);
            },
            kCalls);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["pool_round_trip_ns"] = poolNs / rounds;
    state.counters["free_list_ns"] = peerNs / rounds;
    state.counters["ratio_vs_free_list"] = peerNs > 0.0 ? poolNs / peerNs : 0.0;
}
BENCHMARK(BM_PoolRoundTripVsFreeList)->Iterations(10)->Unit(benchmark::kMillisecond);

// Starting a timed callback under a generated key; the started routines are stopped in
// batches outside the timing so the table does not grow without bound.
void BM_DoAfterGivenTimeStart(benchmark::State& state) {
    PoolGame game;
    constexpr int kBatch = 1000;
    int started = 0;
    for (auto _ : state) {
        CoroutineController::DoAfterGivenTime(60.0f, {});
        if (++started == kBatch) {
            state.PauseTiming();
            for (const std::string& key : CoroutineController::RoutineKeys()) {
                CoroutineController::StopCoroutine(key);
            }
            game.Tick();
            started = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DoAfterGivenTimeStart);

} // namespace

BENCHMARK_MAIN();
