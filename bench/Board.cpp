// Building the board of the largest shipped level (its cells, nodes and piles, as the game
// flow loads a level) and clearing it back to the pools, over the shipped templates and
// pools; one iteration is one build and one clear, with a frame between them so the cells'
// quarter turn runs.
#include "content/Templates.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/nodes/BasicNode.h"

#include "bench/support/BenchGame.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

class BoardGame : public BenchGame {
  public:
    BoardGame()
        : BenchGame("board",
                    {ManagerEnums::DataManager, ManagerEnums::PoolManager, ManagerEnums::SettingManager,
                     ManagerEnums::HapticManager, ManagerEnums::LevelManager, ManagerEnums::GridManager}) {
        grid = GameInstaller::Instance()->SystemLocator().GridManager();
        // The level with the most banknotes, then the most cells.
        const GridMapContainer* maps = engine::Resources::Load<GridMapContainer>("GridMapContainer");
        int best = -1;
        for (const auto& map : maps->levelList) {
            int notes = 0;
            for (const CharacterColorCoordinates& pile : map->characterColorCoordinates) {
                for (const BanknoteStackData& stack : pile.banknoteStackDataList) {
                    notes += stack.count;
                }
            }
            const int size = notes * 1000 + map->row * map->col;
            if (size > best) {
                best = size;
                level = map->level;
            }
        }
    }
    void Build() {
        grid->InitializeMap(level);
        const Map* map = grid->GetMapData(level);
        for (const CharacterColorCoordinates& pile : map->characterColorCoordinates) {
            if (auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(
                    static_cast<int>(pile.coordinates.x), static_cast<int>(pile.coordinates.y)))) {
                node->CreateStack(pile.banknoteStackDataList);
            }
        }
    }

    GridManager* grid = nullptr;
    int level = 1;
};

void BM_BuildAndClearLargestBoard(benchmark::State& state) {
    BoardGame game;
    for (auto _ : state) {
        game.Build();
        game.Tick();
        game.grid->ClearMap();
    }
    state.SetLabel("level " + std::to_string(game.level));
}
BENCHMARK(BM_BuildAndClearLargestBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
