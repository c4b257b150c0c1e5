// The readers of the tutorial container and the product catalogue. Any input either reads
// or is refused with an exception; nothing else may happen.
#include "engine/core/Log.h"
#include "game/store/product/ProductCollection.h"
#include "game/ui/tutorial/TutorialContainer.h"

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
        TutorialContainer tutorials;
        json.get_to(tutorials);
    } catch (const std::exception&) {
    }
    try {
        ProductCollection products;
        json.get_to(products);
    } catch (const std::exception&) {
    }
    return 0;
}
