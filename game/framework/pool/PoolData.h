#pragma once
// One pool declaration of a "PoolContainers" asset. Prefab is the resource path of the
// registered template whose copies the pool hands out; InitialCount copies are made when
// the pool starts (none when 0 or less; more than MaxInitialCount refuses the asset, as each
// copy is a whole object tree made at start). A pool declared twice shares one queue; a
// second declaration naming another template is left out. In JSON, Tag is a PoolTags name or number:
//   {"Id": "Money", "Prefab": "Prefabs/Money", "InitialCount": 30, "Tag": "Level"}
#include "game/framework/pool/PoolTags.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

constexpr std::int32_t MaxInitialCount = 10000;

struct PoolData {
    std::string Id;
    std::string Prefab;
    std::int32_t InitialCount = 0;
    PoolTags Tag = PoolTags::Level;
};

void from_json(const nlohmann::json& j, PoolData& data);
