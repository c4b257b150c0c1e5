// The readers of the tutorial container and the product catalogue. Any input either reads
// or is refused with an exception; nothing else may happen.
#include "engine/core/Log.h"
#include "fuzz/support/FuzzSupport.h"
#include "game/store/product/ProductCollection.h"
#include "game/ui/tutorial/TutorialContainer.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleEnabled(false);
    nlohmann::json json = fuzz_support::ParseJson(data, size);
    if (json.is_discarded()) {
        return 0;
    }
    TutorialContainer tutorials;
    fuzz_support::TryRead(json, tutorials);
    ProductCollection products;
    fuzz_support::TryRead(json, products);
    return 0;
}
