#include "game/gameplay/flow/OutlineSearch.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::array<int, 2>, 4> Sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

} // namespace

int OutlineSearch::At(int row, int column) const {
    const int r = row - _firstRow;
    const int c = column - _firstColumn;
    if (r < 0 || c < 0 || r >= _rows || c >= _cols) {
        return -1;
    }
    return _index[static_cast<size_t>(r) * static_cast<size_t>(_cols) + static_cast<size_t>(c)];
}

void OutlineSearch::Run(std::span<const Cell> cells, int targetRow) {
    _cells.assign(cells.begin(), cells.end());
    _targetRow = targetRow;
    _rows = 0;
    _cols = 0;
    _index.clear();
    _distance.assign(_cells.size(), -1);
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
    _rows = lastRow - _firstRow + 1;
    _cols = lastColumn - _firstColumn + 1;
    _index.assign(static_cast<size_t>(_rows) * static_cast<size_t>(_cols), -1);
    for (size_t i = 0; i < _cells.size(); ++i) {
        const Cell& cell = _cells[i];
        int& slot = _index[static_cast<size_t>(cell.row - _firstRow) * static_cast<size_t>(_cols) +
                           static_cast<size_t>(cell.column - _firstColumn)];
        if (slot < 0) {
            slot = static_cast<int>(i);
        }
    }

    // One search back from every empty node of the target row.
    _queue.clear();
    for (int slot : _index) {
        if (slot >= 0 && _cells[static_cast<size_t>(slot)].empty &&
            _cells[static_cast<size_t>(slot)].row == targetRow) {
            _distance[static_cast<size_t>(slot)] = 0;
            _queue.push_back(slot);
        }
    }
    for (size_t head = 0; head < _queue.size(); ++head) {
        const int m = _queue[head];
        const Cell& at = _cells[static_cast<size_t>(m)];
        for (const auto& [dr, dc] : Sides) {
            const int next = At(at.row + dr, at.column + dc);
            if (next >= 0 && _cells[static_cast<size_t>(next)].empty &&
                _distance[static_cast<size_t>(next)] < 0) {
                _distance[static_cast<size_t>(next)] = _distance[static_cast<size_t>(m)] + 1;
                _queue.push_back(next);
            }
        }
    }
}

bool OutlineSearch::WayFrom(int row, int column, std::span<const int>& steps) {
    _way.clear();
    steps = {};
    if (_cells.empty()) {
        return false;
    }
    if (row == _targetRow) {
        return true;
    }
    // The start needs no emptiness: its first step goes to the nearest empty neighbour.
    int want = -1;
    for (const auto& [dr, dc] : Sides) {
        const int next = At(row + dr, column + dc);
        if (next >= 0 && _cells[static_cast<size_t>(next)].empty) {
            const int d = _distance[static_cast<size_t>(next)];
            if (d >= 0 && (want < 0 || d < want)) {
                want = d;
            }
        }
    }
    if (want < 0) {
        return false;
    }
    while (true) {
        for (const auto& [dr, dc] : Sides) {
            const int next = At(row + dr, column + dc);
            if (next >= 0 && _cells[static_cast<size_t>(next)].empty &&
                _distance[static_cast<size_t>(next)] == want) {
                _way.push_back(next);
                row = _cells[static_cast<size_t>(next)].row;
                column = _cells[static_cast<size_t>(next)].column;
                break;
            }
        }
        if (want == 0) {
            steps = _way;
            return true;
        }
        --want;
    }
}

int OutlineSearch::NextOf(int row, int column) const {
    int best = -1;
    int next = -1;
    for (const auto& [dr, dc] : Sides) {
        const int n = At(row + dr, column + dc);
        if (n >= 0 && _cells[static_cast<size_t>(n)].empty) {
            const int d = _distance[static_cast<size_t>(n)];
            if (d >= 0 && (best < 0 || d < best)) {
                best = d;
                next = n;
            }
        }
    }
    return next;
}

void OutlineSearch::Link() {
    const size_t n = _cells.size();
    _next.assign(n, -1);
    _firstChild.assign(n + 1, 0);
    _roots.clear();
    _longest = 0;
    int deepest = -1;
    for (size_t i = 0; i < n; ++i) {
        const Cell& cell = _cells[i];
        if (cell.row == _targetRow) {
            _next[i] = static_cast<int>(i);
            _roots.push_back(static_cast<int>(i));
            _longest = std::max(_longest, 1);
            continue;
        }
        const int next = NextOf(cell.row, cell.column);
        _next[i] = next;
        if (next >= 0) {
            ++_firstChild[static_cast<size_t>(next)];
            deepest = std::max(deepest, _distance[static_cast<size_t>(next)]);
        }
    }
    // The way of a cell whose next is at distance d holds d + 2 cells.
    _longest = std::max(_longest, deepest + 2);
    // Counts to starts, then each child placed at its parent's start.
    int sum = 0;
    for (size_t i = 0; i <= n; ++i) {
        const int count = _firstChild[i];
        _firstChild[i] = sum;
        sum += count;
    }
    _children.assign(static_cast<size_t>(sum), 0);
    _fill.assign(_firstChild.begin(), _firstChild.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const int next = _next[i];
        if (next >= 0 && next != static_cast<int>(i)) {
            _children[static_cast<size_t>(_fill[static_cast<size_t>(next)]++)] = static_cast<int>(i);
        }
    }
}
