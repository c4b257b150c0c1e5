#pragma once
// The store's side of the products, as read from the data asset "Purchasing/StoreProducts"
// (see Purchasing.h for its form). A document that does not fit throws a nlohmann::json
// exception, which the resource loader turns into one error naming the file.
#include "services/purchasing/PurchasingTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace services {

struct StoreProductData {
    std::vector<Product> Products;
};

void from_json(const nlohmann::json& json, StoreProductData& data);

} // namespace services
