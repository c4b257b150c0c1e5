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
