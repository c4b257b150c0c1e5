/*
 * Reads the grid settings from JSON and refuses values the board cannot work with. Single fields
 * are checked while they are read; the rules that span a list, unique ids and the entries for node
 * id 1, are checked once the lists are complete. An exception can therefore leave the config
 * partly filled, and it should be used just after a full read.
 */
#include "game/gameplay/map/GridSystemConfig.h"

#include "game/framework/utilities/AssetFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace {

using AssetFields::Member;
using AssetFields::Path;

// Reads a required list of objects. The callback gets an element already checked to be an object,
// plus its path for messages, and returns the finished item. An empty list passes here.
template <typename T, typename Read>
std::vector<T> ReadList(const nlohmann::json& json, std::string_view key, Read read) {
    const std::string where(key);
    const auto& list = Member(json, key, "GridSystemConfig");
    AssetFields::RequireArray(list, where);
    std::vector<T> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Path(where, i);
        AssetFields::RequireObject(list[i], at);
        out.push_back(read(list[i], at));
    }
    return out;
}

// The key function gives each id as text, used both for the comparison and in the message. Each
// entry is compared with those before it, so the later duplicate is the one reported.
template <typename T, typename Key>
void RequireUniqueIds(const std::vector<T>& list, std::string_view listName, Key key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (key(list[j]) == key(list[i])) {
                throw std::invalid_argument(Path(std::string(listName), i) + ": the id " + key(list[i]) +
                                            " is already used by entry " + std::to_string(j));
            }
        }
    }
}

// A board of cells of no size, or of cells so large that the camera cannot frame them, cannot
// be played.
constexpr float MaxCellSize = 100.0f;

float CellSize(const nlohmann::json& value, const std::string& where) {
    const float size = AssetFields::Float(value, where);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    // Exactly 100 passes. The message spells out the limit, so it has to change along with
    // MaxCellSize.
    if (!(size > 0.0f && size <= MaxCellSize)) {
        throw std::invalid_argument(where + ": " + value.dump() +
                                    " is not a cell size above 0 and at most 100");
    }
    return size;
}

} // namespace

void from_json(const nlohmann::json& json, GridSystemConfig& config) {
    AssetFields::RequireObject(json, "GridSystemConfig");
    config = GridSystemConfig{};
    config.cellSizeX = CellSize(Member(json, "cellSizeX", "GridSystemConfig"), "cellSizeX");
    config.cellSizeY = CellSize(Member(json, "cellSizeY", "GridSystemConfig"), "cellSizeY");
    if (json.contains("offset")) {
        config.offset = AssetFields::Float(json.at("offset"), "offset");
    }

    config.nodeItemDataList = ReadList<NodeItemData>(
        json, "nodeItemDataList", [](const nlohmann::json& item, const std::string& at) {
            return NodeItemData{AssetFields::String(Member(item, "id", at), Path(at, "id")),
                                AssetFields::String(Member(item, "poolId", at), Path(at, "poolId"))};
        });
    config.nodeDataList =
        ReadList<NodeData>(json, "nodeDataList", [](const nlohmann::json& item, const std::string& at) {
            NodeData data;
            data.id = AssetFields::Int(Member(item, "id", at), Path(at, "id"));
            data.isObstacle = AssetFields::Bool(Member(item, "isObstacle", at), Path(at, "isObstacle"));
            data.health = AssetFields::Int(Member(item, "health", at), Path(at, "health"));
            return data;
        });
    // ReadList demands its key, so this optional list is tested for first; without it the config
    // keeps its default.
    if (json.contains("forcedNodeDataList")) {
        // Cells are stored as given: no board size is known here to check x and y against.
        config.forcedNodeDataList = ReadList<ForcedNodeData>(
            json, "forcedNodeDataList", [](const nlohmann::json& item, const std::string& at) {
                ForcedNodeData data;
                data.x = AssetFields::Int(Member(item, "x", at), Path(at, "x"));
                data.y = AssetFields::Int(Member(item, "y", at), Path(at, "y"));
                data.isObstacle = AssetFields::Bool(Member(item, "isObstacle", at), Path(at, "isObstacle"));
                data.health = AssetFields::Int(Member(item, "health", at), Path(at, "health"));
                return data;
            });
    }

    // The quotes become part of the compared text on both sides, so they do not affect the result
    // and just mark string ids in the message.
    RequireUniqueIds(config.nodeItemDataList, "nodeItemDataList",
                     [](const NodeItemData& item) { return "\"" + item.id + "\""; });
    RequireUniqueIds(config.nodeDataList, "nodeDataList",
                     [](const NodeData& data) { return std::to_string(data.id); });
    // Item ids are strings and node ids are numbers, so the same node is looked for as "1" in one
    // list and as 1 in the other.
    const bool itemForPile = std::any_of(config.nodeItemDataList.begin(), config.nodeItemDataList.end(),
                                         [](const NodeItemData& item) { return item.id == "1"; });
    const bool dataForPile = std::any_of(config.nodeDataList.begin(), config.nodeDataList.end(),
                                         [](const NodeData& data) { return data.id == 1; });
    if (!itemForPile || !dataForPile) {
        // Names the list that lacks the entry; when both lack it, nodeItemDataList is named.
        throw std::invalid_argument(std::string(itemForPile ? "nodeDataList" : "nodeItemDataList") +
                                    ": node id 1, the pile-holding node, has no entry");
    }
}
