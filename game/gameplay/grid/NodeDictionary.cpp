/*
 * Keeps nodes in a vector in insertion order, with a map from key to vector position so a lookup
 * need not scan. Entries are appended or dropped all at once, never removed singly, so a stored
 * position stays valid. The geometry functions turn a world position into a key to look up, and a
 * cell into its centre.
 */
#include "game/gameplay/grid/NodeDictionary.h"

bool NodeDictionary::Add(NodeKey key, BaseNode* value) {
    // The size before the append is the new entry's position.
    if (!_index.emplace(key, _entries.size()).second) {
        return false;
    }
    _entries.emplace_back(key, value);
    return true;
}

BaseNode* NodeDictionary::Find(NodeKey key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : _entries[it->second].second;
}

void NodeDictionary::Clear() {
    _entries.clear();
    _index.clear();
}

namespace GridGeometry {

BaseNode* NodeAt(const NodeDictionary& nodes, engine::Vector3 position, float cellSize, int rows, int cols) {
    const float half = cellSize * 0.5f;
    const int px = static_cast<int>(position.x + half * static_cast<float>(cols));
    const int pz = static_cast<int>(position.z + half * static_cast<float>(rows));
    const int s = static_cast<int>(cellSize);
    // Must come before the divisions: 0.5 truncates to 0.
    if (s < 1) {
        return nullptr;
    }
    const int x = px / s;
    const int y = pz / s;
    if (x < 0 || y < 0 || x >= rows || y >= cols) {
        return nullptr;
    }
    return nodes.Find({x, y});
}

engine::Vector3 CellCentre(int x, int y, float cellSize, int rows, int cols) {
    const float s = cellSize;
    return {s * static_cast<float>(x) - s * static_cast<float>(cols) * 0.5f + s * 0.5f, 0.0f,
            s * static_cast<float>(y) - s * static_cast<float>(rows) * 0.5f + s * 0.5f};
}

} // namespace GridGeometry
