/*
 * Turns the JSON text of a map container into Level records and then checks them as a list.
 * LoadLevels reads the bytes and passes them to ParseLevels, which has ReadMap build one Level per
 * entry of levelList. Reading stops with an exception at the first malformed entry, while
 * ValidateShippedLevels goes on past a broken rule and collects a message for it. Reading checks
 * shape only, so an unknown colour or type number gets through and is left for validation.
 */
#include "tools/levelcheck/Level.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace levelcheck {

namespace {

using nlohmann::json;

// Works on the raw number, because the reader casts any integer to the enum. It accepts 10, 20,
// 30, 40, 50 and 60; 0, 25 and 70 fail.
bool IsMoneyColor(int v) {
    return v >= 10 && v <= 60 && v % 10 == 0;
}

// Coordinates are read as double, so 3.0 becomes 3 while 3.5 is refused. The 1e6 bound comes
// before the cast, because casting a double that does not fit an int is undefined.
int WholeNumber(const json& v, const std::string& what) {
    double d = v.get<double>();
    if (std::floor(d) != d || std::fabs(d) > 1e6) {
        throw std::runtime_error(what + " is not a whole number");
    }
    return static_cast<int>(d);
}

// Each field is fetched with at(), which throws on a missing key, so no field silently keeps its
// default from Level.h. The index serves the messages and counts from 0: the third map is
// levelList[2].
Level ReadMap(const json& m, size_t index) {
    const std::string where = "levelList[" + std::to_string(index) + "]";
    if (!m.is_object()) {
        throw std::runtime_error(where + " is not an object");
    }
    Level level;
    level.row = m.at("row").get<int>();
    level.col = m.at("col").get<int>();
    level.isActive = m.at("isActive").get<bool>();
    level.level = m.at("level").get<int>();
    for (const json& o : m.at("orders")) {
        LevelOrder order;
        order.Color = static_cast<StackColor>(o.at("Color").get<int>());
        order.OrderCount = o.at("OrderCount").get<int>();
        level.orders.push_back(order);
    }
    for (const json& p : m.at("characterColorCoordinates")) {
        LevelPile pile;
        pile.slotType = static_cast<SlotType>(p.at("slotType").get<int>());
        const json& c = p.at("coordinates");
        // The size must be known before c[0] and c[1] are read, since indexing a const json array
        // past its end is not checked.
        if (!c.is_array() || c.size() != 2) {
            throw std::runtime_error(where + ": coordinates must be [row, col]");
        }
        pile.row = WholeNumber(c[0], where + ": a pile row");
        pile.col = WholeNumber(c[1], where + ": a pile column");
        for (const json& s : p.at("banknoteStackDataList")) {
            BanknoteStackData d;
            d.bankNoteType = static_cast<BankNoteType>(s.at("bankNoteType").get<int>());
            d.count = s.at("count").get<int>();
            d.stackColor = static_cast<StackColor>(s.at("stackColor").get<int>());
            pile.stacks.push_back(d);
        }
        level.piles.push_back(std::move(pile));
    }
    return level;
}

std::string Cell(int r, int c) {
    return std::string("(").append(std::to_string(r)).append(", ").append(std::to_string(c)).append(")");
}

} // namespace

// Searches in list order, so the first of two piles on one cell wins.
int Level::PileAt(int r, int c) const {
    for (size_t i = 0; i < piles.size(); ++i) {
        if (piles[i].row == r && piles[i].col == c) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<Level> ParseLevels(const std::string& jsonText, const std::string& sourceName) {
    try {
        json root = json::parse(jsonText);
        // contains() has to come before root[...], because operator[] on a non-const object
        // inserts a null for a missing key.
        if (!root.is_object() || !root.contains("levelList") || !root["levelList"].is_array()) {
            throw std::runtime_error("no levelList array at the top");
        }
        std::vector<Level> levels;
        for (size_t i = 0; i < root["levelList"].size(); ++i) {
            levels.push_back(ReadMap(root["levelList"][i], i));
        }
        return levels;
    } catch (const json::exception& e) {
        // json::exception derives from std::exception, not from runtime_error, so it needs its own
        // handler for callers to see a single exception type.
        throw std::runtime_error(sourceName + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(sourceName + ": " + e.what());
    }
}

std::vector<Level> LoadLevels(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseLevels(text.str(), path);
}

std::vector<std::string> ValidateShippedLevels(const std::vector<Level>& levels) {
    std::vector<std::string> errors;
    if (static_cast<int>(levels.size()) < kMinShippedLevels) {
        errors.push_back("the list holds " + std::to_string(levels.size()) + " maps, fewer than " +
                         std::to_string(kMinShippedLevels));
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& l = levels[i];
        const std::string name = "level " + std::to_string(l.level);
        auto fail = [&](const std::string& what) { errors.push_back(name + ": " + what); };
        // Numbers must run 1, 2, 3 in list order. A record numbered 7 in third place gives "level
        // 7: listed at position 3".
        if (l.level != static_cast<int>(i) + 1) {
            fail("listed at position " + std::to_string(i + 1));
        }
        if (!l.isActive) {
            fail("not active");
        }
        if (l.row < 1 || l.row > kMaxBoardRows || l.col < 1) {
            fail("board of " + std::to_string(l.row) + " x " + std::to_string(l.col));
        }
        if (l.orders.empty()) {
            fail("no orders");
        }
        std::map<int, int> wanted;
        std::map<int, int> held;
        for (const LevelOrder& o : l.orders) {
            if (!IsMoneyColor(static_cast<int>(o.Color))) {
                fail("an order of colour " + std::to_string(static_cast<int>(o.Color)));
            }
            if (o.OrderCount != kShippedOrderCount) {
                fail("an order with OrderCount " + std::to_string(o.OrderCount));
            }
            wanted[static_cast<int>(o.Color)] += kMoneyPerOrder;
        }
        std::set<std::pair<int, int>> cells;
        // The camera's rays meet the board at 50-57 degrees along a column, so a taller pile
        // in front hides the one behind it from every tap; across columns the slant is tiny.
        std::set<int> columns;
        for (const LevelPile& p : l.piles) {
            // insert() returns false in second when the value was there already. Two piles on one
            // cell break both this rule and the cell rule below, so they give two messages.
            if (!columns.insert(p.col).second) {
                fail("two piles in column " + std::to_string(p.col));
            }
            if (p.row < 0 || p.row >= l.row || p.col < 0 || p.col >= l.col) {
                fail("a pile outside the board at " + Cell(p.row, p.col));
            }
            if (!cells.insert({p.row, p.col}).second) {
                fail("two piles on " + Cell(p.row, p.col));
            }
            if (p.slotType != SlotType::Basic) {
                fail("a pile of slot type " + std::to_string(static_cast<int>(p.slotType)) + " at " +
                     Cell(p.row, p.col));
            }
            if (p.stacks.empty()) {
                fail("an empty pile at " + Cell(p.row, p.col));
            }
            for (const BanknoteStackData& s : p.stacks) {
                if (s.count < 1 || s.count > 10) {
                    fail("a stack of " + std::to_string(s.count) + " at " + Cell(p.row, p.col));
                }
                if (!IsMoneyColor(static_cast<int>(s.stackColor))) {
                    fail("a stack of colour " + std::to_string(static_cast<int>(s.stackColor)) + " at " +
                         Cell(p.row, p.col));
                }
                if (s.bankNoteType != BankNoteType::Basic) {
                    fail("a stack of banknote type " + std::to_string(static_cast<int>(s.bankNoteType)));
                }
                held[static_cast<int>(s.stackColor)] += s.count;
            }
        }
        // A surplus is allowed, a shortage is not: a colour ordered twice needs 60 banknotes, so
        // 50 fall short. held[color] creates a 0 for a colour that no stack has, so a missing
        // colour is reported too.
        for (const auto& [color, need] : wanted) {
            if (held[color] < need) {
                fail("colour " + std::to_string(color) + " has " + std::to_string(held[color]) +
                     " banknotes for orders needing " + std::to_string(need));
            }
        }
        // The tutorial belongs to the first entry of the list, whatever its number. The largest
        // row among the tutorial cells is 4 and the largest column 6, counted from 0, which gives
        // the 5 rows and 7 columns.
        if (i == 0) {
            if (l.row < 5 || l.col < 7) {
                fail("the tutorial level needs at least 5 rows and 7 columns");
            }
            for (const auto& cell : kTutorialCells) {
                if (l.PileAt(cell[0], cell[1]) < 0) {
                    fail("no pile on the tutorial cell " + Cell(cell[0], cell[1]));
                }
            }
        }
        // Same board size, orders and piles (in any listing order) make two levels the same.
        std::ostringstream key;
        key << l.row << 'x' << l.col << ':';
        for (const LevelOrder& o : l.orders) {
            key << static_cast<int>(o.Color) << ',';
        }
        // The set sorts the pile texts, which removes the listing order; the order of stacks
        // within a pile still counts. A pile at (3, 4) with 10 of colour 20 under 5 of colour 30
        // reads 3,4=10/20;5/30;
        std::set<std::string> piles;
        for (const LevelPile& p : l.piles) {
            std::ostringstream pk;
            pk << p.row << ',' << p.col << '=';
            for (const BanknoteStackData& s : p.stacks) {
                pk << s.count << '/' << static_cast<int>(s.stackColor) << ';';
            }
            piles.insert(pk.str());
        }
        for (const std::string& pk : piles) {
            key << '|' << pk;
        }
        if (!seen.insert(key.str()).second) {
            fail("the same as an earlier level");
        }
    }
    return errors;
}

} // namespace levelcheck
