/*
 * Reads level maps from JSON with strict checks and picks the map for a level number. Reading goes
 * from the list down through maps, orders, piles and stacks, passing along a path that error
 * messages quote; the first bad value throws and ends the read. Lookup tries level numbers first
 * and list positions second, so both the level fields and the list order decide what is played.
 * The container shares ownership of its maps, and lookups give out plain pointers to them.
 */
#include "game/gameplay/map/GridMapContainer.h"

#include "engine/core/Log.h"
#include "game/framework/utilities/AssetFields.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

using AssetFields::Path;

// Positions before this are never repeated by the wrap-around.
constexpr std::int64_t FirstLoopPosition = 6;
constexpr std::int32_t MaxBoardSide = 100;
constexpr std::int32_t MaxBanknotesPerStack = 10;
constexpr std::int32_t OrderSlots = 3;

// Takes a 64-bit level so that a neighbour just outside the 32-bit range simply matches nothing.
// Null entries are skipped.
Map* FirstOfLevel(const std::vector<std::shared_ptr<Map>>& list, std::int64_t level) {
    for (const auto& map : list) {
        if (map && map->level == level) {
            return map.get();
        }
    }
    return nullptr;
}

// Accepts a member's exact, case-sensitive name or its number, and throws for anything not in the
// table. The number is compared with the listed members instead of being cast, so a value between
// two members cannot slip through as an enum.
template <typename E, std::size_t N>
E ReadEnum(const nlohmann::json& value, const std::string& where,
           const std::array<std::pair<std::string_view, E>, N>& members) {
    if (value.is_string()) {
        const auto name = value.get<std::string>();
        for (const auto& [memberName, member] : members) {
            if (memberName == name) {
                return member;
            }
        }
        throw std::invalid_argument(where + ": \"" + name + "\" is not a member name");
    }
    const std::int32_t number = AssetFields::Int(value, where);
    for (const auto& entry : members) {
        if (static_cast<std::int32_t>(entry.second) == number) {
            return entry.second;
        }
    }
    throw std::invalid_argument(where + ": " + std::to_string(number) + " is not a member's number");
}

// The names the file may use. A new colour has to be added here as well, or maps that use it are
// refused by name and by number.
constexpr std::array<std::pair<std::string_view, StackColor>, 7> StackColors{{
    {"Default", StackColor::Default},
    {"Red", StackColor::Red},
    {"Blue", StackColor::Blue},
    {"Purple", StackColor::Purple},
    {"Orange", StackColor::Orange},
    {"Green", StackColor::Green},
    {"Yellow", StackColor::Yellow},
}};

constexpr std::array<std::pair<std::string_view, SlotType>, 5> SlotTypes{{
    {"Basic", SlotType::Basic},
    {"Tunnel", SlotType::Tunnel},
    {"Teleport", SlotType::Teleport},
    {"Invisible", SlotType::Invisible},
    {"Ice", SlotType::Ice},
}};

constexpr std::array<std::pair<std::string_view, BankNoteType>, 5> BankNoteTypes{{
    {"Basic", BankNoteType::Basic},
    {"Tunnel", BankNoteType::Tunnel},
    {"Teleport", BankNoteType::Teleport},
    {"Invisible", BankNoteType::Invisible},
    {"Ice", BankNoteType::Ice},
}};

// Null means the key is absent. A key present with a JSON null still gives a pointer, so its value
// goes to the reader instead of taking the default. The pointer leads into the document and lasts
// no longer than it.
const nlohmann::json* Optional(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

Order ReadOrder(const nlohmann::json& json, const std::string& where) {
    AssetFields::RequireObject(json, where);
    Order order;
    order.Color = ReadEnum(AssetFields::Member(json, "Color", where), Path(where, "Color"), StackColors);
    order.OrderCount =
        AssetFields::Int(AssetFields::Member(json, "OrderCount", where), Path(where, "OrderCount"));
    // A customer is served by filling the three money slots; any other count locks the level.
    if (order.OrderCount != OrderSlots) {
        throw std::invalid_argument(Path(where, "OrderCount") + ": " + std::to_string(order.OrderCount) +
                                    " is not " + std::to_string(OrderSlots) + ", the slots a customer fills");
    }
    return order;
}

BanknoteStackData ReadStack(const nlohmann::json& json, const std::string& where) {
    AssetFields::RequireObject(json, where);
    BanknoteStackData stack;
    if (const auto* type = Optional(json, "bankNoteType")) {
        stack.bankNoteType = ReadEnum(*type, Path(where, "bankNoteType"), BankNoteTypes);
    }
    // An empty stack is refused, so a pile without banknotes is written with no stacks at all.
    stack.count = AssetFields::Int(AssetFields::Member(json, "count", where), Path(where, "count"), 1,
                                   MaxBanknotesPerStack);
    stack.stackColor =
        ReadEnum(AssetFields::Member(json, "stackColor", where), Path(where, "stackColor"), StackColors);
    return stack;
}

// A whole number in [0, size).
float ReadCell(const nlohmann::json& value, const std::string& where, std::int32_t size) {
    // The highest index is size - 1: on a board of 6 rows and 8 columns, rows run 0 to 5 and
    // columns 0 to 7.
    return static_cast<float>(AssetFields::Int(value, where, 0, size - 1));
}

// Needs the map's row and col already read, since they bound the coordinates.
CharacterColorCoordinates ReadPile(const nlohmann::json& json, const std::string& where, const Map& map) {
    AssetFields::RequireObject(json, where);
    CharacterColorCoordinates pile;
    if (const auto* type = Optional(json, "slotType")) {
        pile.slotType = ReadEnum(*type, Path(where, "slotType"), SlotTypes);
    }
    const std::string at = Path(where, "coordinates");
    const auto& coordinates = AssetFields::Member(json, "coordinates", where);
    AssetFields::RequireArray(coordinates, at);
    if (coordinates.size() != 2) {
        throw std::invalid_argument(at + ": needs two numbers, (row, column)");
    }
    // The first number, the row, goes into x and the second, the column, into y.
    pile.coordinates = {ReadCell(coordinates[0], Path(at, 0), map.row),
                        ReadCell(coordinates[1], Path(at, 1), map.col)};
    if (const auto* stacks = Optional(json, "banknoteStackDataList")) {
        const std::string list = Path(where, "banknoteStackDataList");
        AssetFields::RequireArray(*stacks, list);
        for (std::size_t i = 0; i < stacks->size(); ++i) {
            pile.banknoteStackDataList.push_back(ReadStack((*stacks)[i], Path(list, i)));
        }
    }
    return pile;
}

// Fields are looked up by name, so their order in the file does not matter, but the order of
// reading here does: the board size comes before the piles.
std::shared_ptr<Map> ReadMap(const nlohmann::json& json, const std::string& where) {
    AssetFields::RequireObject(json, where);
    auto map = std::make_shared<Map>();
    map->level = AssetFields::Int(AssetFields::Member(json, "level", where), Path(where, "level"));
    map->row = AssetFields::Int(AssetFields::Member(json, "row", where), Path(where, "row"), 1, MaxBoardSide);
    map->col = AssetFields::Int(AssetFields::Member(json, "col", where), Path(where, "col"), 1, MaxBoardSide);
    if (const auto* active = Optional(json, "isActive")) {
        map->isActive = AssetFields::Bool(*active, Path(where, "isActive"));
    }

    const std::string orders = Path(where, "orders");
    const auto& orderList = AssetFields::Member(json, "orders", where);
    AssetFields::RequireArray(orderList, orders);
    if (orderList.empty()) {
        throw std::invalid_argument(orders + ": a level needs at least one order");
    }
    for (std::size_t i = 0; i < orderList.size(); ++i) {
        map->orders.push_back(ReadOrder(orderList[i], Path(orders, i)));
    }

    if (const auto* piles = Optional(json, "characterColorCoordinates")) {
        const std::string list = Path(where, "characterColorCoordinates");
        AssetFields::RequireArray(*piles, list);
        for (std::size_t i = 0; i < piles->size(); ++i) {
            CharacterColorCoordinates pile = ReadPile((*piles)[i], Path(list, i), *map);
            // Two piles may not share a cell, so each new pile is compared with those already
            // accepted. Comparing floats exactly works because the coordinates are small whole
            // numbers. The message names the later entry and the earlier one it collides with.
            for (std::size_t j = 0; j < map->characterColorCoordinates.size(); ++j) {
                if (map->characterColorCoordinates[j].coordinates == pile.coordinates) {
                    throw std::invalid_argument(Path(Path(list, i), "coordinates") + ": (" +
                                                std::to_string(static_cast<int>(pile.coordinates.x)) + ", " +
                                                std::to_string(static_cast<int>(pile.coordinates.y)) +
                                                ") already holds the pile of entry " + std::to_string(j));
                }
            }
            map->characterColorCoordinates.push_back(std::move(pile));
        }
    }
    return map;
}

} // namespace

// The result stays valid after the local list is gone because levelList still owns the map. It
// lasts until that entry is replaced or removed, unless someone else shares the map.
Map* GridMapContainer::GetMap(std::int32_t level) const {
    const std::vector<std::shared_ptr<Map>> list = CloneList();
    // 64-bit, so that the neighbours of the extreme level numbers do not overflow.
    const std::int64_t requested = level;
    // Tries the level, then the next one, then the previous one. For each number just the first
    // map in the list counts: if that one is inactive, a later active map of the same level is not
    // considered.
    for (std::int64_t candidate : {requested, requested + 1, requested - 1}) {
        Map* map = FirstOfLevel(list, candidate);
        if (map && map->isActive) {
            return map;
        }
    }

    // From here i is a zero-based list position and the level fields no longer matter. With 10
    // maps and level 3, i is 4 and the fifth map is taken, active or not.
    std::int64_t i = requested + 1;
    const auto n = static_cast<std::int64_t>(list.size());
    const bool wraps = i >= n;
    if (wraps) {
        engine::Log::Info("Before" + std::to_string(i));
    }
    // Checked before any arithmetic: the wrap divides by n - 6, and a negative i names no position.
    if ((wraps && n <= FirstLoopPosition) || i < 0) {
        engine::Log::Error("GridMapContainer: no map can be chosen for level " + std::to_string(level) +
                           " from a list of " + std::to_string(n) + " maps; " +
                           (n > 0 ? "the last map is used" : "there is none to use"));
        return n > 0 ? list.back().get() : nullptr;
    }
    if (wraps) {
        // With 10 maps the loop covers positions 6 to 9. Level 9 gives i = 10, then 0 % 4 + 6 = 6;
        // level 15 gives i = 16, then 6 % 4 + 6 = 8.
        i = ((i - n) % (n - FirstLoopPosition)) + FirstLoopPosition;
        engine::Log::Info("After" + std::to_string(i));
    }
    return list[static_cast<std::size_t>(i)].get();
}

// Copies the pointers, not the maps: a change to a map shows in both lists, while adding or
// removing entries does not.
std::vector<std::shared_ptr<Map>> GridMapContainer::CloneList() const {
    return levelList;
}

void GridMapContainer::AddLevelData(std::shared_ptr<Map> map) {
    if (!map) {
        return;
    }
    for (auto& entry : levelList) {
        if (entry && entry->level == map->level) {
            // Replacing in place keeps the other maps at their positions, which GetMap's fallback
            // relies on. Pointers to the old map dangle once its last owner lets go.
            entry = std::move(map);
            return;
        }
    }
    levelList.push_back(std::move(map));
}

Map* GridMapContainer::GetAbsoluteMap(std::int32_t levelIndex) const {
    return FirstOfLevel(levelList, levelIndex);
}

// Old maps are dropped first, and new ones are added as they are read, so after an exception the
// container may hold part of the list. Repeated levels are not refused.
void from_json(const nlohmann::json& json, GridMapContainer& container) {
    container = GridMapContainer{};
    const auto& list = AssetFields::Member(json, "levelList", "GridMapContainer");
    AssetFields::RequireArray(list, "levelList");
    for (std::size_t i = 0; i < list.size(); ++i) {
        container.levelList.push_back(ReadMap(list[i], Path("levelList", i)));
    }
}
