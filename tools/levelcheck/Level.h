#pragma once
// A level as the checker reads it from a map container file (the records of the shipped
// "GridMapContainer": levelList of maps with row, col, isActive, level, orders and
// characterColorCoordinates), and the rules a shipped level file must keep.
#include "game/gameplay/map/BanknoteStackData.h"
#include "game/gameplay/map/MapEnums.h"
#include "game/gameplay/stacks/StackColor.h"

#include <string>
#include <vector>

namespace levelcheck {

struct LevelOrder {
    StackColor Color = StackColor::Default;
    int OrderCount = 0;
};

struct LevelPile {
    SlotType slotType = SlotType::Basic;
    int row = 0;
    int col = 0;
    std::vector<BanknoteStackData> stacks; // bottom first
};

struct Level {
    int row = 0;
    int col = 0;
    bool isActive = false;
    int level = 0;
    std::vector<LevelOrder> orders;
    std::vector<LevelPile> piles;

    // The index in piles of the pile on (row, col), or -1.
    int PileAt(int r, int c) const;
};

// Reads a map container. Throws std::runtime_error naming the file and what is wrong
// when the file is missing or malformed.
std::vector<Level> LoadLevels(const std::string& path);
std::vector<Level> ParseLevels(const std::string& jsonText, const std::string& sourceName);

// The tutorial of level 1 makes the player tap these cells (row, column) first, in order.
constexpr int kTutorialCells[3][2] = {{3, 4}, {4, 5}, {3, 6}};

constexpr int kMaxBoardRows = 6;
constexpr int kShippedOrderCount = 3;
constexpr int kMoneyPerOrder = 30;
constexpr int kMinShippedLevels = 20;

// Every rule the shipped level list must keep, one message per broken rule (empty when
// the list is sound). Winnability is checked separately by the search.
std::vector<std::string> ValidateShippedLevels(const std::vector<Level>& levels);

} // namespace levelcheck
