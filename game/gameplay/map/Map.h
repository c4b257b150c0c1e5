#pragma once
// One level's map: the board size, the customers' orders in queue order and the piles on
// the board. Maps are loaded with their container and shared: callers read them and do
// not change them (the order tracker is given a copy of the orders).
#include "engine/math/Vector2.h"
#include "game/gameplay/map/BanknoteStackData.h"
#include "game/gameplay/map/MapEnums.h"
#include "game/gameplay/orders/Order.h"

#include <cstdint>
#include <vector>

// One pile on the board.
struct CharacterColorCoordinates {
    SlotType slotType = SlotType::Basic;
    // The cell as (row, column): whole numbers inside the board.
    engine::Vector2 coordinates;
    // The pile's stacks from the bottom up.
    std::vector<BanknoteStackData> banknoteStackDataList;
};

// Node ids, rows in the first dimension and columns in the second.
using NodeMatrix = std::vector<std::vector<std::int32_t>>;

class Map {
  public:
    std::int32_t row = 0;
    std::int32_t col = 0;
    // An inactive map is never chosen by its level number, only by list position.
    bool isActive = true;
    // The 1-based level number the map serves.
    std::int32_t level = 0;
    std::vector<Order> orders;
    std::vector<CharacterColorCoordinates> characterColorCoordinates;

    // The node-id matrix, built on first use and kept on the map for the run, so every
    // caller gets the same matrix.
    const NodeMatrix& GetMatrix();
    // A new row x col matrix with the pile-holding node id 1 in every cell.
    NodeMatrix GenerateRandomMap() const;

  private:
    NodeMatrix _mapMatrix;
};
