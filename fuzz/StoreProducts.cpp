// The reader of the purchase stand-in's product data. Any input either reads or is refused
// with an exception; nothing else may happen.
#include "engine/core/Log.h"
#include "services/purchasing/StoreProductData.h"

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
        services::StoreProductData products;
        json.get_to(products);
    } catch (const std::exception&) {
    }
    return 0;
}
