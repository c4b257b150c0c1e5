#include "game/gameplay/map/Map.h"

#include <cstddef>

const NodeMatrix& Map::GetMatrix() {
    if (_mapMatrix.empty()) {
        _mapMatrix = GenerateRandomMap();
    }
    return _mapMatrix;
}

NodeMatrix Map::GenerateRandomMap() const {
    // Nothing random: every cell of every board holds a pile.
    const auto rows = static_cast<std::size_t>(row > 0 ? row : 0);
    const auto cols = static_cast<std::size_t>(col > 0 ? col : 0);
    return NodeMatrix(rows, std::vector<std::int32_t>(cols, 1));
}
