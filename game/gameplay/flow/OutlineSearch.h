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

    // The way from a start at (row, column), on the board or not: whether there is one, and
    // its steps after the start in steps (indices into the cells given to Run; none for a
    // start on the target row). steps is valid until the next call.
    bool WayFrom(int row, int column, std::span<const int>& steps);

  private:
    int At(int row, int column) const;

    int _rows = 0;
    int _cols = 0;
    int _firstRow = 0;
    int _firstColumn = 0;
    int _targetRow = 0;
    std::vector<int> _index;    // cell index by (row, column), -1 where there is none
    std::vector<Cell> _cells;   // a copy, so the walk needs nothing of the caller's
    std::vector<int> _distance; // steps to the target row over empty nodes, -1 when unreachable
    std::vector<int> _queue;
    std::vector<int> _way;
};
