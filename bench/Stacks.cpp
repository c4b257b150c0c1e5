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

#include <benchmark/benchmark.h>

#include <filesystem>
#include <utility>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StackGame {
  public:
    StackGame() : _savedPrefs(engine::PlayerPrefs::Directory()) {
        engine::Log::SetConsoleEnabled(false);
        _prefs = std::filesystem::temp_directory_path() / "stackserve-bench-stacks";
        std::filesystem::remove_all(_prefs);
        engine::PlayerPrefs::SetDirectory(_prefs);
        content::RegisterTemplates();
        GameInstallerConfig config;
        config.Managers = {ManagerEnums::DataManager, ManagerEnums::PoolManager, ManagerEnums::SettingManager,
                           ManagerEnums::HapticManager};
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        for (int i = 0; i < 5; ++i) {
            Tick();
        }
        PoolManager& pool = *GameInstaller::Instance()->SystemLocator().PoolManager();
        from = pool.Instantiate<StackController>("Stack");
        to = pool.Instantiate<StackController>("Stack");
        from->Initialize({BankNoteType::Basic, 10, StackColor::Blue});
        from->transform().SetPosition({-4, 0, 0});
        to->transform().SetPosition({4, 0, 2});
        Tick();
    }
    ~StackGame() {
        engine::PlayerPrefs::SetDirectory(_savedPrefs);
        std::filesystem::remove_all(_prefs);
        engine::Log::SetConsoleEnabled(true);
    }
    void Tick() {
        _clock.Advance(kFrame * 1000.0);
        _app.Tick(kFrame);
    }

    StackController* from = nullptr;
    StackController* to = nullptr;

  private:
    std::filesystem::path _savedPrefs;
    std::filesystem::path _prefs;
    engine::ManualClock _clock;
    engine::Application _app{&_clock};
};

void BM_TransferAllMoneyOfTen(benchmark::State& state) {
    StackGame game;
    double frames = 0;
    for (auto _ : state) {
        engine::Task<void> transfer = game.from->TransferAllMoney(*game.to);
        while (!transfer.IsCompleted()) {
            game.Tick();
            frames += 1;
        }
        // The settle of both stacks.
        for (int i = 0; i < 7; ++i) {
            game.Tick();
            frames += 1;
        }
        std::swap(game.from, game.to);
    }
    state.counters["frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
