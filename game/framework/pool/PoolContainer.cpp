/*
 * Reads pool declarations from JSON and rejects bad ones by throwing. Reading a container converts
 * its array element by element through the PoolData overload, so one bad declaration fails the
 * whole container.
 */
#include "game/framework/pool/PoolContainer.h"

#include "engine/resources/AssetValues.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>

// Id and Prefab are required, as at throws when a key is absent. InitialCount and Tag are optional
// and are reset first, so a reused data keeps no earlier value.
void from_json(const nlohmann::json& j, PoolData& data) {
    j.at("Id").get_to(data.Id);
    j.at("Prefab").get_to(data.Prefab);
    const std::string pool = "pool \"" + data.Id + "\" ";
    data.InitialCount = 0;
    if (auto count = j.find("InitialCount"); count != j.end()) {
        data.InitialCount = engine::AssetInt32(*count, pool + "InitialCount");
        // Only the upper bound is checked: 10000 passes and 10001 throws, while a negative count
        // passes and makes no copies.
        if (data.InitialCount > MaxInitialCount) {
            throw std::invalid_argument(pool + "InitialCount " + std::to_string(data.InitialCount) +
                                        " is more than " + std::to_string(MaxInitialCount));
        }
    }
    data.Tag = PoolTags::Level;
    if (auto tag = j.find("Tag"); tag != j.end()) {
        if (tag->is_string()) {
            const std::string name = tag->get<std::string>();
            if (name == "Level") {
                data.Tag = PoolTags::Level;
            } else if (name == "UI") {
                data.Tag = PoolTags::UI;
            } else if (name == "Meta") {
                data.Tag = PoolTags::Meta;
            } else {
                throw std::invalid_argument("pool \"" + data.Id + "\" has an unknown Tag \"" + name +
                                            "\" (Level, UI or Meta)");
            }
        } else {
            std::int32_t value = engine::AssetInt32(*tag, pool + "Tag");
            // Checked before the cast, which would accept any number: 2 becomes Meta, 3 throws.
            if (value < 0 || value > 2) {
                throw std::invalid_argument("pool \"" + data.Id + "\" has an unknown Tag " +
                                            std::to_string(value) + " (0 to 2)");
            }
            data.Tag = static_cast<PoolTags>(value);
        }
    }
}

void from_json(const nlohmann::json& j, PoolContainer& container) {
    j.at("PoolData").get_to(container.PoolData);
}
