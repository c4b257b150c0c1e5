#pragma once
// The shortest ways over the board from every node to the target row, all in one pass
// linear in the cells plus the length of the ways found.
//
// A way starts at its node (which need not be empty), steps to a side neighbour (row + 1,
// row - 1, column + 1, column - 1, tried in that order) and enters only empty nodes; it ends
// at the first node on the target row. Among the shortest ways it is the first in that
// neighbour order, step by step: the way a breadth-first search from the node finds when it
// visits neighbours in that order. A node on the target row has the way of itself alone.
#include <span>
#include <utility>
#include <vector>

class OutlineSearch {
  public:
    struct Cell {
        int row = 0;
        int column = 0;
        bool empty = false;
    };

    // The cells of the board; a cell given twice counts where it is first given. Keeps
    // nothing of cells after the call but the distances and the neighbour table.
    void Run(std::span<const Cell> cells, int targetRow);

    // Calls visit(i, way) once for every cell i given to Run that has a way, with the way as
    // the items of its cells (items[k] stands for cell k), start first. The span lives until
    // visit returns. The cells come in an order of the search's own: the ways share their
    // ends, so all of them together cost time linear in the cells.
    template <typename T, typename F>
    void ForEachWay(std::span<const T> items, std::vector<T>& scratch, F&& visit);

    // The way from a start at (row, column), on the board or not: whether there is one, and
    // its steps after the start in steps (indices into the cells given to Run; none for a
    // start on the target row). steps is valid until the next call.
    bool WayFrom(int row, int column, std::span<const int>& steps);

  private:
    // The grid position of (row, column), or -1 off the board and its border.
    int PositionOf(int row, int column) const;
    // The cell at a grid position, -1 where there is none.
    int At(int row, int column) const;
    // The next cell of each cell's way (-1 when it has none, itself on the target row), the
    // cells whose way goes on through each cell, and the longest way.
    void Link();
    // The first neighbour, in side order, of those empty ones nearest the target row; -1 when
    // no empty neighbour reaches it.
    int NextAt(int position) const;

    // The board as a grid with a border of no cells, so neighbours are fixed offsets.
    int _width = 0;
    int _height = 0;
    int _firstRow = 0;
    int _firstColumn = 0;
    int _targetRow = 0;
    std::vector<int> _index;          // cell index by grid position, -1 where there is none
    std::vector<unsigned char> _open; // by grid position: an empty cell is there
    std::vector<int> _distance;       // by grid position: steps to the target row, -1 when unreachable
    std::vector<Cell> _cells;         // a copy, so the walk needs nothing of the caller's
    std::vector<int> _positions;      // by cell
    std::vector<int> _queue;
    std::vector<int> _way;
    std::vector<int> _next;
    std::vector<int> _firstChild; // into _children, by cell; one past the end last
    std::vector<int> _children;
    std::vector<int> _fill;
    std::vector<int> _roots;
    std::vector<std::pair<int, int>> _stack; // cell, cells in its way
    int _longest = 0;
};

template <typename T, typename F>
void OutlineSearch::ForEachWay(std::span<const T> items, std::vector<T>& scratch, F&& visit) {
    Link();
    // A way is written from the end of scratch backwards: a cell's way is its own item
    // followed by the way of the next cell, already in place from the walk down the tree.
    const auto size = static_cast<size_t>(_longest);
    scratch.resize(size);
    for (int root : _roots) {
        _stack.assign(1, {root, 1});
        while (!_stack.empty()) {
            const auto [cell, length] = _stack.back();
            _stack.pop_back();
            const size_t at = size - static_cast<size_t>(length);
            scratch[at] = items[static_cast<size_t>(cell)];
            visit(cell, std::span<const T>(scratch.data() + at, static_cast<size_t>(length)));
            for (int c = _firstChild[static_cast<size_t>(cell)];
                 c < _firstChild[static_cast<size_t>(cell) + 1]; ++c) {
                _stack.emplace_back(_children[static_cast<size_t>(c)], length + 1);
            }
        }
    }
}
