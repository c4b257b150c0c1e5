#pragma once
// The colour container (resource "ColorMaterialContainer"): the customer body mesh of each
// order colour, by the resource name of a mesh that content code registers.
//   {"RequiredCardCount": 0,
//    "materialIndexList": [{"stackColor": "Red", "material": "Customers/Body_Red"}, ...]}
// stackColor is a StackColor name or number. A mesh name that is not registered is
// reported by Resources and leaves that entry without a mesh. A colour listed again is
// dropped with one warning: the first entry wins.
#include "engine/render/Mesh.h"
#include "game/gameplay/stacks/StackColor.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

struct MaterialIndex {
    StackColor stackColor = StackColor::Default;
    std::shared_ptr<const engine::Mesh> material;
};

class ColorMaterialContainer {
  public:
    std::int32_t RequiredCardCount = 0;
    std::vector<MaterialIndex> materialIndexList;

    // A copy of the entries, in order.
    std::vector<MaterialIndex> MaterialIndexList() const { return materialIndexList; }
    // Carried; nothing in the game reads it.
    std::int32_t GetRequiredCardCount() const { return RequiredCardCount; }
};

void from_json(const nlohmann::json& j, MaterialIndex& entry);
void from_json(const nlohmann::json& j, ColorMaterialContainer& container);
