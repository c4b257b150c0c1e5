// The reader of the colour container asset. Any input either reads or is refused with an
// exception; what reads lists each colour at most once.
#include "content/Templates.h"
#include "engine/core/Log.h"
#include "game/gameplay/colors/ColorMaterialContainer.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetConsoleEnabled(false);
        content::RegisterCustomerMeshes();
        return true;
    }();
    (void)ready;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ColorMaterialContainer container;
    try {
        nlohmann::json::parse(text).get_to(container);
    } catch (const std::exception&) {
        return 0;
    }
    std::set<StackColor> seen;
    for (const MaterialIndex& entry : container.MaterialIndexList()) {
        if (!seen.insert(entry.stackColor).second) {
            __builtin_trap();
        }
    }
    return 0;
}
