#pragma once
// Every level's map, loaded by the resource name "GridMapContainer"
// (assets/Resources/GridMapContainer.json). The list order matters: the lookup takes the
// first matching map, and levels past the list wrap round by list position.
//
// The file:
//   {"levelList": [
//     {"level": 1, "row": 6, "col": 8, "isActive": true,
//      "orders": [{"Color": "Red", "OrderCount": 3}, ...],
//      "characterColorCoordinates": [
//        {"slotType": "Basic", "coordinates": [2, 3],
//         "banknoteStackDataList": [{"bankNoteType": "Basic", "count": 10, "stackColor": "Red"}, ...]},
//        ...]},
//     ...]}
// "level", "row", "col" and "orders" are required, the rest default to true, an empty list
// and Basic. Colours and kinds are member names or their numbers (Red or 10). row and col are
// 1 to 100; a level has at least one order; coordinates are (row, column), whole numbers
// inside the board; a stack holds 1 to 10 banknotes; piles list their stacks bottom first.
// Anything else is refused with the field's path, and the load gives nothing.
#include "game/gameplay/map/Map.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class GridMapContainer {
  public:
    std::vector<std::shared_ptr<Map>> levelList;

    // The map for a 1-based level number: the first map of that level if active, else of
    // level + 1, else of level - 1; otherwise a list position, wrapping levels past the list
    // round positions 6 to n - 1 (logging "Before<i>" and "After<i>"). A position the list
    // cannot give (six maps or fewer, or a level of -2 and below) is one error naming the
    // level and the number of maps, and gives the last map (null for an empty list).
    // The map returned is the shared one.
    Map* GetMap(std::int32_t level) const;
    // A new list of the same maps, in the same order.
    std::vector<std::shared_ptr<Map>> CloneList() const;
    // Replaces the first map of the same level in place, or appends.
    void AddLevelData(std::shared_ptr<Map> map);
    // The first map of that level, active or not; null when there is none.
    Map* GetAbsoluteMap(std::int32_t levelIndex) const;
};

void from_json(const nlohmann::json& json, GridMapContainer& container);
