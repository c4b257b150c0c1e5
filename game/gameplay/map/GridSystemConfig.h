#pragma once
// How the board grid lays out cells and which pooled object stands for each node id,
// loaded by the resource name "GridSystemConfig" (assets/Resources/GridSystemConfig.json):
//   {"cellSizeX": 1.5, "cellSizeY": 1.5, "offset": 0,
//    "nodeItemDataList": [{"id": "1", "poolId": "BasicCell"}, ...],
//    "nodeDataList": [{"id": 1, "isObstacle": false, "health": 1}, ...],
//    "forcedNodeDataList": [{"x": 0, "y": 0, "isObstacle": false, "health": 1}, ...]}
// The cell sizes and both node lists are required; offset and forcedNodeDataList default
// to 0 and empty. Ids are unique within each list, and node id 1 (the pile-holding node)
// is in both. Anything else is refused with the field's path, and the load gives nothing.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The pool of one node kind; id is the node id in decimal ("1").
struct NodeItemData {
    std::string id;
    std::string poolId;
};

// Copied onto every node of that id when the grid creates it.
struct NodeData {
    std::int32_t id = 0;
    bool isObstacle = false;
    std::int32_t health = 0;
};

// Read by nothing.
struct ForcedNodeData {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool isObstacle = false;
    std::int32_t health = 0;
};

struct GridSystemConfig {
    // Spacing of rows (along depth) and the cells' scale.
    float cellSizeX = 1.0f;
    // Spacing of columns (along x).
    float cellSizeY = 1.0f;
    float offset = 0.0f;
    std::vector<NodeItemData> nodeItemDataList;
    std::vector<NodeData> nodeDataList;
    std::vector<ForcedNodeData> forcedNodeDataList;
};

void from_json(const nlohmann::json& json, GridSystemConfig& config);
