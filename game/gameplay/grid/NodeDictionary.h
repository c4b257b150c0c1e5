#pragma once
// The board's nodes by cell and the cell geometry of a board centred on the origin: filled by
// the grid provider, read by it and by GridHelper.
#include "engine/math/Vector3.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class BaseNode;

// The key of a board node: X is the row, Y the column.
struct NodeKey {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const NodeKey&) const = default;
    auto operator<=>(const NodeKey&) const = default;
};

// Nodes by key, kept in the order they were added.
class NodeDictionary {
  public:
    using Entry = std::pair<NodeKey, BaseNode*>;
    // Returns false, adding nothing, when the key is already there.
    bool Add(NodeKey key, BaseNode* value);
    // The node under the key, or null.
    BaseNode* Find(NodeKey key) const;
    void Clear();
    std::size_t Count() const { return _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

  private:
    std::vector<Entry> _entries;
    std::map<NodeKey, std::size_t> _index;
};

namespace GridGeometry {

// The node under the position on a board of rows x cols cells of cellSize; null outside the
// board or for a cell size below 1.
BaseNode* NodeAt(const NodeDictionary& nodes, engine::Vector3 position, float cellSize, int rows, int cols);
// The centre of cell (x, y) on such a board.
engine::Vector3 CellCentre(int x, int y, float cellSize, int rows, int cols);

} // namespace GridGeometry
