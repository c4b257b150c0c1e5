/*
 * Answers node and position queries for the board last handed to SetHelperData, without owning its
 * nodes. _isSet gates the queries, while the NodeDictionary pointer is never null because it falls
 * back to an empty dictionary. After ClearData the pointer still names the provider's map, so
 * Release is needed before that map is destroyed.
 */
#include "game/gameplay/grid/GridHelper.h"

#include "engine/core/AppState.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/nodes/BaseNode.h"

#include <cmath>

namespace {

struct HelperState {
    std::int32_t cols = 0;
    std::int32_t _rows = 0;
    float _cellSize = 0.0f;
    bool _isSet = false;
    ::NodeDictionary empty;
    ::NodeDictionary* NodeDictionary = &empty;
};

HelperState& State() {
    return engine::AppState<HelperState>();
}

} // namespace

void GridHelper::SetHelperData(std::int32_t rows, std::int32_t cols, float cellSize, ::NodeDictionary& map) {
    HelperState& state = State();
    state._rows = rows;
    state.cols = cols;
    state._cellSize = cellSize;
    state.NodeDictionary = &map;
    state._isSet = true;
}

void GridHelper::ClearData() {
    HelperState& state = State();
    state.NodeDictionary->Clear();
    state._isSet = false;
}

void GridHelper::Release(const ::NodeDictionary& map) {
    HelperState& state = State();
    if (state.NodeDictionary == &map) {
        // Pointing at the spare dictionary keeps NodeDictionary() valid to call after the provider
        // is gone.
        state.NodeDictionary = &state.empty;
        state._isSet = false;
    }
}

::NodeDictionary& GridHelper::NodeDictionary() {
    return *State().NodeDictionary;
}

bool GridHelper::IsSet() {
    return State()._isSet;
}

// x is the row and y the column, as FillCells stores its keys.
BaseNode* GridHelper::GetNode(int x, int y) {
    const HelperState& state = State();
    if (!state._isSet) {
        return nullptr;
    }
    // The dictionary keeps the first node of a key only, so its index gives the same answer.
    return state.NodeDictionary->Find({x, y});
}

BaseNode* GridHelper::GetNode(engine::Vector3 position) {
    const HelperState& state = State();
    if (!state._isSet) {
        return nullptr;
    }
    return GridGeometry::NodeAt(*state.NodeDictionary, position, state._cellSize, state._rows, state.cols);
}

engine::Vector2 GridHelper::GetCoordinate(const BaseNode& node) {
    const HelperState& state = State();
    // A cell size of zero would make the divisions below meaningless.
    if (!state._isSet || state._cellSize == 0.0f) {
        return {};
    }
    // With a cell size of 2, x = 5 gives 2.5 and rounds to 2, while z = 7 gives 3.5 and rounds to
    // 4.
    const engine::Vector3 at = node.transform().position();
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return {std::nearbyint(at.x / state._cellSize), std::nearbyint(at.z / state._cellSize)};
}

engine::Vector3 GridHelper::GetPosition(int x, int y) {
    const HelperState& state = State();
    if (!state._isSet) {
        return engine::Vector3::zero();
    }
    return GridGeometry::CellCentre(x, y, state._cellSize, state._rows, state.cols);
}
