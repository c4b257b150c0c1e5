// Hot paths of the framework services: a pool round trip against new/delete of the same
// object, and the start of a keyed timed callback.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/routines/CoroutineController.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Item : engine::Component {
    int value = 0;
};

// A headless game with only the pool manager, over a resource folder of its own.
class PoolGame {
  public:
    PoolGame() : _savedRoot(engine::Resources::Root()) {
        engine::Log::SetConsoleEnabled(false);
        _root = std::filesystem::temp_directory_path() / "stackserve-bench-pool";
        std::filesystem::create_directories(_root / "PoolContainers");
        std::ofstream(_root / "PoolContainers" / "Bench.json")
            << R"({"PoolData": [{"Id": "Item", "Prefab": "Bench/Item", "InitialCount": 4, "Tag": "Level"}]})";
        engine::Resources::SetRoot(_root);
        engine::Resources::RegisterTemplate("Bench/Item",
                                            [](engine::GameObject& root) { root.AddComponent<Item>(); });
        GameInstallerConfig config;
        config.Managers = {ManagerEnums::PoolManager};
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        for (int i = 0; i < 3; ++i) {
            Tick();
        }
    }
    ~PoolGame() {
        engine::Resources::SetRoot(_savedRoot);
        std::filesystem::remove_all(_root);
        engine::Log::SetConsoleEnabled(true);
    }
    PoolManager& Pool() { return *GameInstaller::Instance()->SystemLocator().PoolManager(); }
    void Tick() {
        _clock.Advance(kFrame * 1000.0);
        _app.Tick(kFrame);
    }

  private:
    std::filesystem::path _savedRoot;
    std::filesystem::path _root;
    engine::ManualClock _clock;
    engine::Application _app{&_clock};
};

template <typename F> double NanosPerCall(F&& f, int64_t calls) {
    auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < calls; ++i) {
        f();
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(calls);
}

void PoolRoundTrip(PoolManager& pool) {
    Item* item = pool.Instantiate<Item>("Item", engine::Vector3{1, 2, 3});
    benchmark::DoNotOptimize(item);
    pool.Destroy("Item", item);
}

void NewDelete() {
    auto* item = new Item();
    benchmark::DoNotOptimize(item);
    delete item;
}

void BM_PoolInstantiateDestroy(benchmark::State& state) {
    PoolGame game;
    PoolManager& pool = game.Pool();
    for (auto _ : state) {
        PoolRoundTrip(pool);
    }
    state.SetItemsProcessed(state.iterations());

    // Both timed here so that the ratio compares like with like.
    constexpr int64_t kCalls = 100000;
    double poolNs = NanosPerCall([&] { PoolRoundTrip(pool); }, kCalls);
    double newNs = NanosPerCall(NewDelete, kCalls);
    state.counters["pool_vs_new_delete"] = newNs > 0.0 ? poolNs / newNs : 0.0;
}
BENCHMARK(BM_PoolInstantiateDestroy);

void BM_NewDeleteItem(benchmark::State& state) {
    for (auto _ : state) {
        NewDelete();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewDeleteItem);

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
