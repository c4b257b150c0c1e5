// One TransferAllMoney of 10 banknotes stepped frame by frame to its end, over the shipped
// templates and pools; reported per frame, beside an idle frame of the same scene.
#include "content/Templates.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/stacks/StackController.h"

#include "bench/support/BenchGame.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

namespace {

// Builds the scene that both benchmarks step: two pooled stacks standing apart, with ten notes
// given to one of them. The pointers are borrowed from the pool, so they are usable only while
// this game lives.
class StackGame : public BenchGame {
  public:
    StackGame()
        : BenchGame("stacks", {ManagerEnums::DataManager, ManagerEnums::PoolManager,
                               ManagerEnums::SettingManager, ManagerEnums::HapticManager}) {
        // The base constructor has already run its ten start-up frames, so the pool manager can be
        // looked up here.
        PoolManager& pool = *GameInstaller::Instance()->SystemLocator().PoolManager();
        from = pool.Instantiate<StackController>("Stack");
        to = pool.Instantiate<StackController>("Stack");
        from->Initialize({BankNoteType::Basic, 10, StackColor::Blue});
        from->transform().SetPosition({-4, 0, 0});
        to->transform().SetPosition({4, 0, 2});
        Tick();
    }

    StackController* from = nullptr;
    StackController* to = nullptr;
};

void BM_TransferAllMoneyOfTen(benchmark::State& state) {
    StackGame game;
    double frames = 0;
    for (auto _ : state) {
        engine::Task<void> transfer = game.from->TransferAllMoney(*game.to);
        while (!transfer.IsCompleted()) {
            // The clock is manual, so game time moves only through these ticks.
            game.Tick();
            frames += 1;
        }
        // The settle of both stacks.
        for (int i = 0; i < 7; ++i) {
            // These seven frames are timed and counted too, so they weigh on both counters.
            game.Tick();
            frames += 1;
        }
        // The notes now lie in the other stack, so swapping the pointers lets the next iteration
        // carry them back over the same distance without a new setup.
        std::swap(game.from, game.to);
    }
    // Rate plus invert gives time per frame: 100 frames in 0.2 s of CPU time report 0.002 s.
    state.counters["frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Averaged over iterations: 300 frames in 3 transfers report 100.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TransferAllMoneyOfTen)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameBesideTheStacks(benchmark::State& state) {
    StackGame game;
    for (auto _ : state) {
        game.Tick();
    }
}
BENCHMARK(BM_IdleFrameBesideTheStacks)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
