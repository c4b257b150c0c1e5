/*
 * Reads the colour-to-mesh container from JSON. The container's from_json converts each list item
 * through the MaterialIndex overload, which uses ReadColor and loads the mesh by name. Values of
 * the wrong kind throw with a message that shows them, whereas a repeated colour only logs a
 * warning and is skipped.
 */
#include "game/gameplay/colors/ColorMaterialContainer.h"
#include "engine/core/JsonLimits.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/stacks/StackColorName.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

StackColor ReadColor(const nlohmann::json& value) {
    std::optional<StackColor> color;
    // A name and a number are both accepted. Any other JSON type, including a fraction such as
    // 1.0, leaves color empty and ends in the throw below, as does an unknown name or number.
    if (value.is_string()) {
        color = StackColorFromName(value.get<std::string>());
    } else if (value.is_number_integer()) {
        color = StackColorFromNumber(value.get<long long>());
    }
    if (!color) {
        throw std::invalid_argument("stackColor " + engine::ShownJson(value) +
                                    " is not a colour (Red, Blue, Purple, Orange, Green, Yellow, Default "
                                    "or their numbers)");
    }
    return *color;
}

} // namespace

void from_json(const nlohmann::json& j, MaterialIndex& entry) {
    // Read before the material, because the error for a bad material names the colour.
    entry.stackColor = ReadColor(j.at("stackColor"));
    const nlohmann::json& material = j.at("material");
    if (!material.is_string()) {
        throw std::invalid_argument("the material of " + StackColorName(entry.stackColor) +
                                    " is not a mesh name: " + engine::ShownJson(material));
    }
    entry.material = engine::Resources::LoadMesh(material.get<std::string>());
}

void from_json(const nlohmann::json& j, ColorMaterialContainer& container) {
    // Stays 0 when the key is absent, so the count is optional; a key that is present but wrong
    // still throws.
    container.RequiredCardCount = 0;
    if (auto count = j.find("RequiredCardCount"); count != j.end()) {
        // The type is tested first so that get is reached only for integers. The range is compared
        // as long long before narrowing, so 3000000000 is rejected and not wrapped to a negative
        // count.
        if (!count->is_number_integer() ||
            count->get<long long>() < std::numeric_limits<std::int32_t>::min() ||
            count->get<long long>() > std::numeric_limits<std::int32_t>::max()) {
            throw std::invalid_argument("RequiredCardCount " + engine::ShownJson(*count) +
                                        " is not a 32-bit integer");
        }
        container.RequiredCardCount = static_cast<std::int32_t>(count->get<long long>());
    }
    // Entries from an earlier read are dropped first. A throw further down leaves the container
    // partly filled, with the new count and the entries read so far.
    container.materialIndexList.clear();
    const nlohmann::json& list = j.at("materialIndexList");
    if (!list.is_array()) {
        throw std::invalid_argument("materialIndexList is not a list");
    }
    for (const nlohmann::json& item : list) {
        // Converted before the duplicate check, so a repeated colour with a malformed material
        // still throws.
        MaterialIndex entry = item.get<MaterialIndex>();
        bool listed = false;
        for (const MaterialIndex& kept : container.materialIndexList) {
            // Compares colours only: a second Red entry is dropped even if it names another mesh.
            listed = listed || kept.stackColor == entry.stackColor;
        }
        if (listed) {
            engine::Log::Warning("ColorMaterialContainer lists " + StackColorName(entry.stackColor) +
                                 " more than once; the first entry is used");
            continue;
        }
        container.materialIndexList.push_back(std::move(entry));
    }
}
