// The readers of the gameplay data assets (level maps, grid configuration, level records).
// Any input either reads or is refused with an exception; what reads must give a lookup
// and a node matrix for any level without a fault.
#include "engine/core/Log.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/gameplay/level/LevelContainer.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/map/GridSystemConfig.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleEnabled(false);
    nlohmann::json json = fuzz_support::ParseJson(data, size);
    if (json.is_discarded()) {
        return 0;
    }
    GridSystemConfig config;
    fuzz_support::TryRead(json, config);
    LevelContainer levels;
    fuzz_support::TryRead(json, levels);
    GridMapContainer maps;
    if (!fuzz_support::TryRead(json, maps)) {
        return 0;
    }
    for (std::int32_t level : {-2147483647 - 1, -3, -1, 0, 1, 7, 22, 1000, 2147483647}) {
        if (Map* map = maps.GetMap(level)) {
            map->GetMatrix();
        }
    }
    return 0;
}
