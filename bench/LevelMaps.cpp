// The level lookup: a level past the end of the list, which misses three searches and
// wraps round by list position (logging its two lines), against a level found at once.
#include "engine/core/Log.h"
#include "game/gameplay/map/GridMapContainer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

GridMapContainer Levels(int n) {
    GridMapContainer container;
    for (int level = 1; level <= n; ++level) {
        auto map = std::make_shared<Map>();
        map->level = level;
        map->row = 6;
        map->col = 8;
        map->orders = {{StackColor::Red, 3}};
        container.levelList.push_back(std::move(map));
    }
    return container;
}

void BM_GetMapWrapping(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    GridMapContainer container = Levels(n);
    int level = n + 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(container.GetMap(level));
        level = level == 4 * n ? n + 2 : level + 1;
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_GetMapWrapping)->Arg(20)->Arg(200);

void BM_GetMapDirect(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    GridMapContainer container = Levels(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(container.GetMap(n / 2));
    }
}
BENCHMARK(BM_GetMapDirect)->Arg(20)->Arg(200);

} // namespace

BENCHMARK_MAIN();
