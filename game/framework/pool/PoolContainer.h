#pragma once
// A data asset of the "PoolContainers" resource folder: {"PoolData": [ ...declarations ]}.
#include "game/framework/pool/PoolData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

struct PoolContainer {
    std::vector<::PoolData> PoolData;
};

void from_json(const nlohmann::json& j, PoolContainer& container);
