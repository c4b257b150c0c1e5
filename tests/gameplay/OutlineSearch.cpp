// The one-pass outline search gives, from every start, the very way a breadth-first search
// from that start finds (neighbours row + 1, row - 1, column + 1, column - 1; only empty
// nodes entered; the first node on the target row ends it).
#include "game/gameplay/flow/OutlineSearch.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Cell = OutlineSearch::Cell;

// One search per start, as a reference.
std::vector<int> SearchFrom(const std::vector<Cell>& cells, int targetRow, int row, int column) {
    // An empty board gives no way before the target row is looked at, so a start that already
    // stands on that row gets {} too.
    if (cells.empty()) {
        return {};
    }
    // emplace keeps the index already stored for a position, so a cell given again later is never
    // found through this map.
    std::map<std::pair<int, int>, int> at;
    for (size_t i = 0; i < cells.size(); ++i) {
        at.emplace(std::make_pair(cells[i].row, cells[i].column), static_cast<int>(i));
    }
    // The start is a position, not a cell: it may lie off the board or on a cell that is not
    // empty, so it gets an index no cell can have.
    constexpr int Start = -1;
    auto position = [&](int i) {
        return i == Start
                   ? std::make_pair(row, column)
                   : std::make_pair(cells[static_cast<size_t>(i)].row, cells[static_cast<size_t>(i)].column);
    };
    std::deque<int> queue{Start};
    std::set<int> visited{Start};
    std::map<int, int> cameFrom;
    while (!queue.empty()) {
        const int m = queue.front();
        queue.pop_front();
        const auto [r, c] = position(m);
        // The row is tested when a place leaves the queue, so queue order decides among equally
        // short ways. A start on the target row gives {-1}.
        if (r == targetRow) {
            std::vector<int> way;
            for (int i = m; i != Start; i = cameFrom.at(i)) {
                way.insert(way.begin(), i);
            }
            way.insert(way.begin(), Start);
            return way;
        }
        // This order settles ties between ways of equal length and must match the one in the
        // search under test.
        const std::pair<int, int> sides[] = {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}};
        for (const auto& side : sides) {
            auto it = at.find(side);
            // The insert comes last in the condition, so an occupied cell is not marked. Marking
            // on queueing leaves each cell its first predecessor.
            if (it != at.end() && cells[static_cast<size_t>(it->second)].empty &&
                visited.insert(it->second).second) {
                queue.push_back(it->second);
                cameFrom[it->second] = m;
            }
        }
    }
    return {};
}

// Puts a way into the form SearchFrom uses, with -1 for the start in front. {-1} then means
// already on the target row, and {} means no way.
std::vector<int> OnePass(OutlineSearch& search, int row, int column) {
    std::span<const int> steps;
    if (!search.WayFrom(row, column, steps)) {
        return {};
    }
    std::vector<int> way{-1};
    way.insert(way.end(), steps.begin(), steps.end());
    return way;
}

struct Board {
    int rows;
    int cols;
    double emptyShare;
    double holeShare; // cells without a node
};

TEST(OutlineSearch, GivesTheWaysOfOneSearchPerStartOnRandomBoards) {
    const Board boards[] = {{1, 1, 1.0, 0.0},  {6, 8, 0.6, 0.0},   {6, 8, 0.85, 0.0},    {7, 5, 0.7, 0.2},
                            {12, 9, 0.5, 0.1}, {20, 20, 0.8, 0.0}, {15, 30, 0.65, 0.15}, {30, 12, 0.9, 0.05}};
    std::mt19937 random(20270101);
    for (const Board& board : boards) {
        for (int round = 0; round < 20; ++round) {
            std::uniform_real_distribution<double> share(0.0, 1.0);
            std::vector<Cell> cells;
            for (int r = 0; r < board.rows; ++r) {
                for (int c = 0; c < board.cols; ++c) {
                    if (share(random) >= board.holeShare) {
                        cells.push_back({r, c, share(random) < board.emptyShare});
                    }
                }
            }
            // Holes can leave a board without cells, and front() and back() below need one.
            if (cells.empty()) {
                continue;
            }
            std::shuffle(cells.begin(), cells.end(), random);
            // A cell given twice counts where it is first given.
            cells.push_back({cells.front().row, cells.front().column, !cells.front().empty});
            // The last cell repeats the first one's position, so two rounds in three aim at a row
            // that has a cell. With holes, the bottom row may have none.
            const int targetRow = round % 3 == 0 ? board.rows - 1 : cells.back().row;
            OutlineSearch search;
            search.Run(cells, targetRow);
            // Every cell's way at once, each cell standing for itself.
            std::vector<int> items(cells.size());
            for (size_t i = 0; i < items.size(); ++i) {
                items[i] = static_cast<int>(i);
            }
            std::vector<int> scratch;
            std::map<int, std::vector<int>> ways;
            search.ForEachWay<int>(items, scratch, [&](int i, std::span<const int> way) {
                EXPECT_TRUE(ways.emplace(i, std::vector<int>(way.begin(), way.end())).second) << "cell " << i;
            });
            for (size_t i = 0; i < cells.size(); ++i) {
                const Cell& start = cells[i];
                SCOPED_TRACE(::testing::Message() << board.rows << " x " << board.cols << " round " << round
                                                  << " start (" << start.row << ", " << start.column << ")");
                std::vector<int> expected = SearchFrom(cells, targetRow, start.row, start.column);
                ASSERT_EQ(OnePass(search, start.row, start.column), expected);
                if (!expected.empty()) {
                    // ForEachWay puts the start's own item first where SearchFrom puts -1: from
                    // cell 2, {-1, 7, 4} becomes {2, 7, 4}.
                    expected.front() = static_cast<int>(i);
                }
                auto found = ways.find(static_cast<int>(i));
                ASSERT_EQ(found == ways.end() ? std::vector<int>{} : found->second, expected);
            }
            // Starts off the board and beside it.
            for (const auto& [row, column] : {std::pair{-1, 0}, {board.rows, 0}, {0, board.cols}, {-5, -5}}) {
                // The first three starts touch the board's edge from outside, the last touches
                // nothing. With target row 0 the start (0, cols) is already there, so both
                // searches must give {-1}.
                ASSERT_EQ(OnePass(search, row, column), SearchFrom(cells, targetRow, row, column));
            }
        }
    }
}

// Row 0 is both start and target here, so a check of the row alone would report a way.
TEST(OutlineSearch, AnEmptyBoardHasNoWayEvenOnTheTargetRow) {
    OutlineSearch search;
    search.Run({}, 0);
    std::span<const int> steps;
    EXPECT_FALSE(search.WayFrom(0, 0, steps));
    std::vector<int> scratch;
    int visits = 0;
    search.ForEachWay<int>({}, scratch, [&](int, std::span<const int>) { ++visits; });
    EXPECT_EQ(visits, 0);
}

} // namespace
