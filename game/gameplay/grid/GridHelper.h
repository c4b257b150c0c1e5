#pragma once
// A static view of the current board's nodes, for the tutorial steps. It answers from
// SetHelperData (end of every build) until ClearData (start of the next clear); before,
// GetNode gives null, GetCoordinate (0, 0) and GetPosition the origin. The state belongs to
// the current engine::Application.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/grid/NodeDictionary.h"

#include <cstdint>

class BaseNode;

class GridHelper {
  public:
    // Takes the provider's own map (not a copy), which must outlive the next ClearData.
    static void SetHelperData(std::int32_t rows, std::int32_t cols, float cellSize, ::NodeDictionary& map);
    // Empties the map it holds (the provider's) and stops answering.
    static void ClearData();

    // Stops holding the map when it is this one (its provider is going away).
    static void Release(const ::NodeDictionary& map);

    static ::NodeDictionary& NodeDictionary();
    static bool IsSet();

    // The first node in the map's order whose key is (x, y), or null.
    static BaseNode* GetNode(int x, int y);
    static BaseNode* GetNode(engine::Vector3 position);
    // The node's world (x, z) over the cell size, each rounded half to even.
    static engine::Vector2 GetCoordinate(const BaseNode& node);
    static engine::Vector3 GetPosition(int x, int y);
};
