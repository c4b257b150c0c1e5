// The readers of the gameplay data assets (level maps, grid configuration, level records).
// Any input either reads or is refused with an exception; what reads must give a lookup
// and a node matrix for any level without a fault.
#include "engine/core/Log.h"
#include "game/gameplay/level/LevelContainer.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/map/GridSystemConfig.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleEnabled(false);
    nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    try {
        GridSystemConfig config;
        json.get_to(config);
    } catch (const std::exception&) {
    }
    try {
        LevelContainer levels;
        json.get_to(levels);
    } catch (const std::exception&) {
    }
    GridMapContainer maps;
    try {
        json.get_to(maps);
    } catch (const std::exception&) {
        return 0;
    }
    for (std::int32_t level : {-2147483647 - 1, -3, -1, 0, 1, 7, 22, 1000, 2147483647}) {
        if (Map* map = maps.GetMap(level)) {
            map->GetMatrix();
        }
    }
    return 0;
}
