// Costs that should grow with the board no faster than its cells: the shipped main scene with
// every manager, headless, loading synthetic boards of 6 x 8, 20 x 20, 50 x 50 and 100 x 100
// cells with the same pile density (one pile in seven cells, as the shipped levels have).
// Each benchmark reports its time per cell; the goal is that at 100 x 100 it stays within
// 2 x that at 6 x 8.
//   Build: a level load through the game flow (cells, nodes, piles, the outline check).
//   Restart: the restart of the level played (the board cleared to the pools and built again).
//   TapCheck: a press on an empty cell, which runs the outline check of the whole board.
//   IdleFrame: a frame of the settled level where nothing moves (the side by side also counts
//   the components left in the update pass: those with per-frame work).
#include "bench/support/ScratchPrefs.h"
#include "content/MainScene.h"
#include "content/Templates.h"
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/flow/InGameController.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/nodes/BasicNode.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A level past the tutorial's, so no step gates the presses.
constexpr int Level = 7;
constexpr int PileEvery = 7;

class BoardGame {
  public:
    static constexpr float Frame = 1.0f / 60.0f;

    BoardGame(int rows, int cols) : _prefs("boards") {
        _app.SetBackend(&_backend);
        content::RegisterTemplates();
        engine::Resources::Load<GridMapContainer>("GridMapContainer")->AddLevelData(MakeMap(rows, cols));
        content::BuildMainScene();
        for (int i = 0; i < 120; ++i) {
            Tick();
        }
        for (const auto& object : engine::Scene::Active()->objects()) {
            if (auto* flow = object->GetComponent<InGameController>()) {
                _flow = flow;
            }
        }
        if (!_flow) {
            throw std::runtime_error("no InGameController in the main scene");
        }
        GameInstaller::Instance()->SystemLocator().LevelManager()->SetCurrentLevelIndex(Level);
        _flow->LoadGame();
        Settle();
    }
    BoardGame(const BoardGame&) = delete;
    BoardGame& operator=(const BoardGame&) = delete;

    void Tick() {
        _clock.Advance(Frame * 1000.0);
        _app.Tick(Frame);
    }
    // Long enough for the cells' turn, the piles' arrival and every short tween to end.
    void Settle() {
        for (int i = 0; i < 180; ++i) {
            Tick();
        }
    }
    InGameController& Flow() { return *_flow; }
    EventManager& Bus() { return *GameInstaller::Instance()->SystemLocator().EventManager(); }

    // A press on the first empty cell of the board.
    void TapEmpty() {
        if (!_empty) {
            for (const auto& [key, node] : _flow->BasicNodes()) {
                if (node->IsEmpty()) {
                    _empty = node;
                    break;
                }
            }
        }
        auto press = std::make_shared<PointerDownEventArgs>();
        press->SetTarget(_empty ? &_empty->gameObject() : nullptr);
        _flow->OnTap(nullptr, press);
    }

  private:
    static std::shared_ptr<Map> MakeMap(int rows, int cols) {
        auto map = std::make_shared<Map>();
        map->row = rows;
        map->col = cols;
        map->level = Level;
        map->orders = {Order{StackColor::Red, 3}, Order{StackColor::Blue, 3}};
        std::mt19937 random(static_cast<unsigned>(rows * 1000 + cols));
        std::vector<int> cells(static_cast<size_t>(rows * cols));
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i] = static_cast<int>(i);
        }
        std::shuffle(cells.begin(), cells.end(), random);
        cells.resize(cells.size() / PileEvery);
        const StackColor colors[] = {StackColor::Red, StackColor::Blue, StackColor::Green};
        for (size_t i = 0; i < cells.size(); ++i) {
            CharacterColorCoordinates pile;
            pile.coordinates = {static_cast<float>(cells[i] / cols), static_cast<float>(cells[i] % cols)};
            pile.banknoteStackDataList = {BanknoteStackData{BankNoteType::Basic, 2, colors[i % 3]}};
            map->characterColorCoordinates.push_back(pile);
        }
        return map;
    }

    ScratchPrefs _prefs;
    engine::ManualClock _clock;
    engine::HeadlessBackend _backend{_clock};
    engine::Application _app{&_clock};
    InGameController* _flow = nullptr;
    BasicNode* _empty = nullptr;
};

void PerCell(benchmark::State& state) {
    const double cells = static_cast<double>(state.range(0) * state.range(1));
    state.counters["cells"] = cells;
    state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void BM_Build(benchmark::State& state) {
    BoardGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        GameInstaller::Instance()->SystemLocator().GridManager()->ClearMap();
        game.Tick();
        state.ResumeTiming();
        game.Flow().LoadGame();
    }
    PerCell(state);
}

void BM_Restart(benchmark::State& state) {
    BoardGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        game.Bus().Trigger(Events::RestartLevelButton());
        state.PauseTiming();
        game.Tick();
        state.ResumeTiming();
    }
    PerCell(state);
}

void BM_TapCheck(benchmark::State& state) {
    BoardGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        game.TapEmpty();
    }
    PerCell(state);
}

void BM_IdleFrame(benchmark::State& state) {
    BoardGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        game.Tick();
    }
    PerCell(state);
}

void Boards(benchmark::internal::Benchmark* b) {
    b->Args({6, 8})->Args({20, 20})->Args({50, 50})->Args({100, 100})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Build)->Apply(Boards);
BENCHMARK(BM_Restart)->Apply(Boards);
BENCHMARK(BM_TapCheck)->Apply(Boards);
BENCHMARK(BM_IdleFrame)->Apply(Boards);

// Microseconds per cell of each cost, on a board of rows x cols.
struct CellCosts {
    double build = 0.0;
    double restart = 0.0;
    double tap = 0.0;
    double idle = 0.0;
    // Live components in the update pass of the settled board.
    double updating = 0.0;
};

template <typename F> double MicrosPerCall(int calls, F&& f) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) {
        f();
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           calls;
}

// About the same wall-clock time for each cost on either board.
CellCosts Measure(int rows, int cols) {
    BoardGame game(rows, cols);
    const double cells = rows * cols;
    const int scale = std::max(1, 20000 / (rows * cols));
    CellCosts out;
    GridManager* grid = GameInstaller::Instance()->SystemLocator().GridManager();
    double build = 0.0;
    const int builds = 5 * scale;
    for (int i = 0; i < builds; ++i) {
        grid->ClearMap();
        game.Tick();
        build += MicrosPerCall(1, [&] { game.Flow().LoadGame(); });
    }
    out.build = build / builds / cells;
    double restart = 0.0;
    for (int i = 0; i < builds; ++i) {
        restart += MicrosPerCall(1, [&] { game.Bus().Trigger(Events::RestartLevelButton()); });
        game.Tick();
    }
    out.restart = restart / builds / cells;
    game.Settle();
    out.tap = MicrosPerCall(100 * scale, [&] { game.TapEmpty(); }) / cells;
    game.Settle();
    out.updating = static_cast<double>(engine::Scene::Active()->UpdatingCount());
    out.idle = MicrosPerCall(2000 * scale, [&] { game.Tick(); });
    return out;
}

// The goal side by side: time per cell at 100 x 100 over that at 6 x 8 for a build, a
// restart and the check after a tap (within 2 x), and an idle frame at both sizes.
void BM_PerCellAt100x100Vs6x8(benchmark::State& state) {
    CellCosts small;
    CellCosts large;
    for (auto _ : state) {
        small = Measure(6, 8);
        large = Measure(100, 100);
    }
    state.counters["build_us_per_cell_6x8"] = small.build;
    state.counters["build_ratio"] = large.build / small.build;
    state.counters["restart_us_per_cell_6x8"] = small.restart;
    state.counters["restart_ratio"] = large.restart / small.restart;
    state.counters["tap_check_us_per_cell_6x8"] = small.tap;
    state.counters["tap_check_ratio"] = large.tap / small.tap;
    state.counters["idle_frame_us_6x8"] = small.idle;
    state.counters["idle_frame_us_100x100"] = large.idle;
    state.counters["idle_updating_6x8"] = small.updating;
    state.counters["idle_updating_100x100"] = large.updating;
}
BENCHMARK(BM_PerCellAt100x100Vs6x8)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
