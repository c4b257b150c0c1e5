/*
 * Finds shortest ways over empty cells to a target row, moving along rows and columns only. Run
 * lays the cells on a grid with a closed border and fills in each reachable cell's distance by one
 * breadth-first search back from the target row. WayFrom and Link then just follow falling
 * distances through NextAt, so Run has to come first. Their results are indices into the cells
 * given to Run, not grid positions.
 */
#include "game/gameplay/flow/OutlineSearch.h"

#include <algorithm>
#include <array>

namespace {

// row + 1, row - 1, column + 1, column - 1.
constexpr std::array<std::array<int, 2>, 4> Sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

} // namespace

// The + 1 leaves room for the border: with first row 3, first column 4 and a width of 5, cell (3,
// 4) gets r = 1, c = 1 and position 6. Border places have positions too; -1 means beyond them.
int OutlineSearch::PositionOf(int row, int column) const {
    const int r = row - _firstRow + 1;
    const int c = column - _firstColumn + 1;
    if (r < 0 || c < 0 || r >= _height || c >= _width) {
        return -1;
    }
    return r * _width + c;
}

int OutlineSearch::At(int row, int column) const {
    const int p = PositionOf(row, column);
    // Here -1 stands both for a place outside the grid and for one inside it that has no cell.
    return p < 0 ? -1 : _index[static_cast<size_t>(p)];
}

void OutlineSearch::Run(std::span<const Cell> cells, int targetRow) {
    _cells.assign(cells.begin(), cells.end());
    _targetRow = targetRow;
    _width = 0;
    _height = 0;
    _index.clear();
    _open.clear();
    _distance.clear();
    _positions.clear();
    if (_cells.empty()) {
        return;
    }
    int lastRow = _cells.front().row;
    int lastColumn = _cells.front().column;
    _firstRow = lastRow;
    _firstColumn = lastColumn;
    for (const Cell& cell : _cells) {
        _firstRow = std::min(_firstRow, cell.row);
        _firstColumn = std::min(_firstColumn, cell.column);
        lastRow = std::max(lastRow, cell.row);
        lastColumn = std::max(lastColumn, cell.column);
    }
    // Rows 3 to 6 give 6 - 3 + 3 = 6: four rows and a border row on each side. The border is never
    // open, so a step from a cell to its neighbour stays inside the arrays without a bounds test.
    _height = lastRow - _firstRow + 3;
    _width = lastColumn - _firstColumn + 3;
    const size_t area = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    _index.assign(area, -1);
    _open.assign(area, 0);
    _distance.assign(area, -1);
    _positions.resize(_cells.size());
    for (size_t i = 0; i < _cells.size(); ++i) {
        const int p = PositionOf(_cells[i].row, _cells[i].column);
        _positions[i] = p;
        int& slot = _index[static_cast<size_t>(p)];
        // The first cell given for a place keeps it; a duplicate shares the position, but its own
        // emptiness is ignored.
        if (slot < 0) {
            slot = static_cast<int>(i);
            _open[static_cast<size_t>(p)] = _cells[i].empty ? 1 : 0;
        }
    }

    // One search back from every empty cell of the target row.
    _queue.clear();
    const int targetR = targetRow - _firstRow + 1;
    // A target row outside the rows of the cells seeds nothing, so every distance stays -1 and no
    // way is found.
    if (targetR > 0 && targetR < _height - 1) {
        for (int p = targetR * _width + 1; p < (targetR + 1) * _width - 1; ++p) {
            if (_open[static_cast<size_t>(p)]) {
                _distance[static_cast<size_t>(p)] = 0;
                _queue.push_back(p);
            }
        }
    }
    const int offsets[] = {_width, -_width, 1, -1};
    // The queue grows while it is read, so it is walked by index. Cells leave it in order of
    // distance, which makes the first distance written to a cell its shortest.
    for (size_t head = 0; head < _queue.size(); ++head) {
        const int m = _queue[head];
        const int d = _distance[static_cast<size_t>(m)] + 1;
        for (int off : offsets) {
            const auto n = static_cast<size_t>(m + off);
            if (_open[n] && _distance[n] < 0) {
                _distance[n] = d;
                _queue.push_back(m + off);
            }
        }
    }
}

// Only a strictly smaller distance replaces the best, so ties go to the earlier side: distances 2,
// 1, 1, -1 choose row - 1. The position must be a cell's, not the border's, because neighbours are
// read without a bounds test.
int OutlineSearch::NextAt(int position) const {
    const int offsets[] = {_width, -_width, 1, -1};
    int best = -1;
    int next = -1;
    for (int off : offsets) {
        const auto n = static_cast<size_t>(position + off);
        const int d = _distance[n];
        if (d >= 0 && (best < 0 || d < best)) {
            best = d;
            next = n;
        }
    }
    return next < 0 ? -1 : _index[static_cast<size_t>(next)];
}

bool OutlineSearch::WayFrom(int row, int column, std::span<const int>& steps) {
    _way.clear();
    steps = {};
    if (_cells.empty()) {
        return false;
    }
    // True with empty steps means already there, as opposed to false for no way.
    if (row == _targetRow) {
        return true;
    }
    // The start needs no emptiness nor a node: its first step goes to the first of its empty
    // neighbours nearest the target row; from there each cell's next is NextAt.
    int best = -1;
    int next = -1;
    for (const auto& [dr, dc] : Sides) {
        const int p = PositionOf(row + dr, column + dc);
        // The start may lie anywhere, even outside the grid, so its neighbours need the test that
        // NextAt does without.
        const int d = p < 0 ? -1 : _distance[static_cast<size_t>(p)];
        if (d >= 0 && (best < 0 || d < best)) {
            best = d;
            next = _index[static_cast<size_t>(p)];
        }
    }
    if (next < 0) {
        return false;
    }
    // Each NextAt lowers the distance by one. With best = 2 the loop adds the cells at 2 and 1,
    // and the push after it adds the one at 0, in the target row.
    for (int d = best; d > 0; --d) {
        _way.push_back(next);
        next = NextAt(_positions[static_cast<size_t>(next)]);
    }
    _way.push_back(next);
    // The span looks into _way, so it holds only until the next call of WayFrom.
    steps = _way;
    return true;
}

// Joins the cells' next steps into trees rooted in the target row. The children of cell i end up
// in _children from _firstChild[i] up to, but not including, _firstChild[i + 1].
void OutlineSearch::Link() {
    const size_t n = _cells.size();
    _next.assign(n, -1);
    _firstChild.assign(n + 1, 0);
    _roots.clear();
    _longest = 0;
    int deepest = -1;
    for (size_t i = 0; i < n; ++i) {
        if (_cells[i].row == _targetRow) {
            // A cell of the target row is its own next, which the last loop uses to leave it out
            // of the children.
            _next[i] = static_cast<int>(i);
            _roots.push_back(static_cast<int>(i));
            _longest = std::max(_longest, 1);
            continue;
        }
        // Cells that are not empty get a next too, since a start needs no emptiness; having no
        // distance, they are never the next of another.
        const int next = NextAt(_positions[i]);
        _next[i] = next;
        if (next >= 0) {
            ++_firstChild[static_cast<size_t>(next)];
            deepest =
                std::max(deepest, _distance[static_cast<size_t>(_positions[static_cast<size_t>(next)])]);
        }
    }
    // The way of a cell whose next is at distance d holds d + 2 cells.
    _longest = std::max(_longest, deepest + 2);
    // Counts to starts, then each child placed at its parent's start.
    int sum = 0;
    // Counts 2, 0, 1 and the spare 0 at n become starts 0, 2, 2 and the total 3, so the last
    // cell's range has an end as well.
    for (size_t i = 0; i <= n; ++i) {
        const int count = _firstChild[i];
        _firstChild[i] = sum;
        sum += count;
    }
    _children.assign(static_cast<size_t>(sum), 0);
    // A working copy that moves on with each child placed, so _firstChild keeps the starts.
    _fill.assign(_firstChild.begin(), _firstChild.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const int next = _next[i];
        if (next >= 0 && next != static_cast<int>(i)) {
            _children[static_cast<size_t>(_fill[static_cast<size_t>(next)]++)] = static_cast<int>(i);
        }
    }
}
