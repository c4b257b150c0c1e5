// The data-asset readers (installer configuration, audio container, pool containers, local
// configuration). The first byte picks the reader, the rest is the asset's text. Any input
// either reads or is refused with an exception; what reads holds values in range.
#include "engine/core/Log.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/framework/audio/AudioContainer.h"
#include "game/framework/installer/GameInstallerConfig.h"
#include "game/framework/pool/PoolContainer.h"
#include "game/framework/remoteconfig/LocalConfigData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    switch (data[0] % 4) {
    case 0: {
        GameInstallerConfig config;
        fuzz_support::TryRead(json, config);
        break;
    }
    case 1: {
        AudioContainer container;
        if (fuzz_support::TryRead(json, container)) {
            for (const AudioData& entry : container.AudioDataList) {
                Check(std::isfinite(entry.Pitch));
            }
        }
        break;
    }
    case 2: {
        PoolContainer container;
        if (fuzz_support::TryRead(json, container)) {
            for (const PoolData& pool : container.PoolData) {
                auto tag = static_cast<int>(pool.Tag);
                Check(tag >= 0 && tag <= 2);
            }
        }
        break;
    }
    default: {
        LocalConfigData config;
        fuzz_support::TryRead(json, config);
        break;
    }
    }
    return 0;
}
