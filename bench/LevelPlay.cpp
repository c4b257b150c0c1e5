// Whole levels played headless by their winning press lists (tests/data/winning_taps.json)
// through the board, pile, deck and customer code, the player tapping as soon as the game
// has settled, every shipped level in turn in one game. Reported as simulated seconds (at
// 60 frames a second) per wall-clock second, over all levels and for the slowest level
// (goal: at least 5000).
//
// The levels are loaded as the game flow loads them (board, orders, a pile per record);
// once the flow drives levels itself, Load can hand over to it.
#include "content/CustomerQueue.h"
#include "content/DeckBuilder.h"
#include "content/Templates.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"

#include "bench/support/BenchGame.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

class LevelGame : public BenchGame {
  public:
    LevelGame()
        : BenchGame("levels",
                    {ManagerEnums::DataManager, ManagerEnums::PoolManager, ManagerEnums::SettingManager,
                     ManagerEnums::HapticManager, ManagerEnums::LevelManager, ManagerEnums::GridManager}) {
        _deck = content::BuildDeck(true);
        content::BuildCustomerQueue();
        Bus().Subscribe<Events::LevelEndEvent>(engine::Delegate<void(const Events::LevelEndEvent&)>(
            [this](const Events::LevelEndEvent& e) { _won = e.IsWin; }));
        std::ifstream file(std::string(STACKSERVE_ASSET_DIR) + "/../tests/data/winning_taps.json");
        if (!file) {
            throw std::runtime_error("tests/data/winning_taps.json cannot be read");
        }
        _taps = nlohmann::json::parse(file);
    }

    static size_t Levels() {
        return engine::Resources::Load<GridMapContainer>("GridMapContainer")->levelList.size();
    }

    // Plays the level to its win; the frames it took, or -1 when it was not won.
    int Play(int level) {
        _won.reset();
        _frames = 0;
        Load(level);
        if (!StepUntil([&] { return Settled(); }, 600)) {
            return -1;
        }
        for (const auto& cell : _taps.at(std::to_string(level))) {
            auto* node =
                dynamic_cast<BasicNode*>(GridHelper::GetNode(cell.at(0).get<int>(), cell.at(1).get<int>()));
            if (!node) {
                return -1;
            }
            node->TrySendStack(*_deck);
            if (!StepUntil([&] { return Settled() || OrderTracker::IsLevelEnd(); }, 1200)) {
                return -1;
            }
        }
        StepUntil([&] { return _won.has_value(); }, 400);
        if (!_won.value_or(false)) {
            return -1;
        }
        // The next level's button empties the deck.
        Bus().Trigger(Events::NextLevelButton());
        StepUntil([] { return false; }, 5);
        return _frames;
    }

  private:
    EventManager& Bus() { return *GameInstaller::Instance()->SystemLocator().EventManager(); }
    GridManager& Grid() { return *GameInstaller::Instance()->SystemLocator().GridManager(); }

    void Load(int level) {
        Grid().InitializeMap(level);
        const Map* map = Grid().GetMapData(level);
        OrderTracker::SetOrders(map->orders);
        for (const CharacterColorCoordinates& pile : map->characterColorCoordinates) {
            auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(static_cast<int>(pile.coordinates.x),
                                                                      static_cast<int>(pile.coordinates.y)));
            if (node) {
                node->CreateStack(pile.banknoteStackDataList);
            }
        }
    }
    bool Settled() {
        return engine::TweenManager::Current().ActiveCount() == 0 && app().tasks().PendingCount() == 0 &&
               OrderTracker::IsBusReady();
    }
    template <typename F> bool StepUntil(F condition, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) {
                return true;
            }
            Tick();
            ++_frames;
        }
        return condition();
    }

    DeckController* _deck = nullptr;
    nlohmann::json _taps;
    std::optional<bool> _won;
    int _frames = 0;
};

void BM_EveryLevelByItsWinningPresses(benchmark::State& state) {
    LevelGame game;
    const int levels = static_cast<int>(LevelGame::Levels());
    double simulated = 0.0;
    double wall = 0.0;
    double slowestRate = 0.0;
    for (auto _ : state) {
        for (int level = 1; level <= levels; ++level) {
            auto start = std::chrono::steady_clock::now();
            const int frames = game.Play(level);
            const double spent =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (frames < 0) {
                state.SkipWithError(("level " + std::to_string(level) + " was not won").c_str());
                return;
            }
            const double seconds = frames * static_cast<double>(BenchGame::Frame);
            simulated += seconds;
            wall += spent;
            const double rate = seconds / spent;
            slowestRate = slowestRate == 0.0 ? rate : std::min(slowestRate, rate);
        }
    }
    state.counters["levels"] = levels;
    state.counters["simulated_s_per_wall_s"] = wall > 0.0 ? simulated / wall : 0.0;
    state.counters["slowest_level_s_per_wall_s"] = slowestRate;
}
BENCHMARK(BM_EveryLevelByItsWinningPresses)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
