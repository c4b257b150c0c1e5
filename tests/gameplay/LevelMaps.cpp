// Level maps and grid configuration: the level lookup with its fallbacks and wrap-around,
// the node-id matrix, the container's edits, and the readers of the three data assets.
#include "HeadlessFixture.h"
#include "engine/resources/Resources.h"
#include "game/framework/pool/PoolContainer.h"
#include "game/gameplay/level/LevelContainer.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/map/GridSystemConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// Makes a small map with one order. The lookup tests depend only on level and isActive; the other
// values just fill the map in.
std::shared_ptr<Map> MakeMap(int level, bool isActive = true) {
    auto map = std::make_shared<Map>();
    map->level = level;
    map->isActive = isActive;
    map->row = 3;
    map->col = 5;
    map->orders = {{StackColor::Red, 3}};
    return map;
}

// Maps of the levels 1 to n in list order.
GridMapContainer Levels(int n) {
    GridMapContainer container;
    // The map of level L therefore stands at list position L - 1, which is how the expected
    // positions below are worked out.
    for (int level = 1; level <= n; ++level) {
        container.levelList.push_back(MakeMap(level));
    }
    return container;
}

// Runs map lookups and checks them by the map returned and also by what they log, since the
// wrap-around reports its list position before and after the calculation.
class LevelLookup : public testing_support::HeadlessFixture {
  protected:
    // Returns the Info messages in the order they were logged. The log gathers everything since it
    // was last cleared, so clear it before the lookup to be checked.
    std::vector<std::string> LookupLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level == LogLevel::Info) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }
};

TEST_F(LevelLookup, WrapAroundFallbacksAndImpossiblePositions) {
    GridMapContainer twenty = Levels(20);

    GridMapContainer inactiveLevel = Levels(20);
    inactiveLevel.levelList[4]->isActive = false; // level 5

    // Level 5 twice: the first, inactive, hides the later active one.
    GridMapContainer twice = Levels(8);
    twice.levelList[4]->isActive = false;
    // The insertion comes after level 6, so the levels now run 1, 2, 3, 4, 5, 6, 5, 7, 8. With the
    // first 5 and the 6 inactive, a lookup of 5 ends at level 4, position 3. Finding the active
    // second 5 would give position 6.
    twice.levelList.insert(twice.levelList.begin() + 6, MakeMap(5));
    twice.levelList[5]->isActive = false; // level 6 too, so the search goes on to level 4

    // Levels 1 to 20 without 7 and 8: level 7 falls back to level 6.
    GridMapContainer gap = Levels(20);
    // Positions 6 and 7 go, which moves level 9 to position 6. Level 7 finds neither itself nor
    // level 8 and must end at position 5.
    gap.levelList.erase(gap.levelList.begin() + 6, gap.levelList.begin() + 8);

    GridMapContainer inactiveAtWrap = Levels(20);
    // Position 9 is where level 22 lands after wrapping in a list of 20. The map there is
    // inactive, and the lookup must still return it.
    inactiveAtWrap.levelList[9]->isActive = false;

    GridMapContainer five = Levels(5);
    GridMapContainer six = Levels(6);
    GridMapContainer seven = Levels(7);
    GridMapContainer empty;

    // Holds the container by reference, so the containers above must outlive the rows. The
    // position is an index into levelList, not a level number, and errors is the exact number of
    // Error entries expected.
    struct Row {
        const char* what;
        const GridMapContainer& container;
        int level;
        int position; // -1: nothing
        std::vector<std::string> lines;
        size_t errors;
    };
    // With n maps and i = level + 1, a wrapped lookup gives (i - n) % (n - 6) + 6, so the first
    // six maps are not repeated. Level 22 of 20 maps: i = 23, 3 % 14 + 6 = 9. Level 33: i = 34, 14
    // % 14 + 6 = 6. With six maps the divisor would be 0 and with five it would be negative, hence
    // the error rows; with seven it is 1, so each wrapped level lands on position 6.
    const std::vector<Row> rows{
        // The worked example: 20 maps of the levels 1 to 20, all active.
        {"level 20 is its own map", twenty, 20, 19, {}, 0},
        {"level n + 1 takes the map of level n", twenty, 21, 19, {}, 0},
        {"level n + 2 is the first to wrap", twenty, 22, 9, {"Before23", "After9"}, 0},
        {"level 32", twenty, 32, 19, {"Before33", "After19"}, 0},
        {"level 33 starts the cycle again", twenty, 33, 6, {"Before34", "After6"}, 0},
        {"level 34", twenty, 34, 7, {"Before35", "After7"}, 0},
        {"level 1", twenty, 1, 0, {}, 0},
        {"level -1 takes list position 0", twenty, -1, 0, {}, 0},
        // Fallbacks.
        {"inactive map takes the map of L + 1", inactiveLevel, 5, 5, {}, 0},
        {"only the first of two maps of a level counts", twice, 5, 3, {}, 0},
        {"missing L and L + 1 take the map of L - 1", gap, 7, 5, {}, 0},
        {"the wrap ignores isActive", inactiveAtWrap, 22, 9, {"Before23", "After9"}, 0},
        // Positions the list cannot give: one error, the last map.
        {"five maps cannot wrap", five, 7, 4, {"Before8"}, 1},
        {"six maps cannot wrap", six, 8, 5, {"Before9"}, 1},
        {"seven maps wrap onto the last", seven, 9, 6, {"Before10", "After6"}, 0},
        {"level -2 names no position", twenty, -2, 19, {}, 1},
        {"level -3 names no position", twenty, -3, 19, {}, 1},
        {"an empty list gives nothing", empty, 1, -1, {"Before2"}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row counts its own messages, so whatever earlier lookups logged has to go first.
        log.Clear();
        Map* map = row.container.GetMap(row.level);
        if (row.position < 0) {
            EXPECT_EQ(map, nullptr);
        } else {
            ASSERT_NE(map, nullptr);
            // Compares the address with that of the list entry, because two maps may carry the
            // same level number, as in the row with level 5 twice.
            EXPECT_EQ(map, row.container.levelList[static_cast<size_t>(row.position)].get())
                << "got the map of level " << map->level;
        }
        EXPECT_EQ(LookupLines(), row.lines);
        EXPECT_EQ(log.Count(LogLevel::Error), row.errors);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    }
    log.Clear();
    // The rows above only count errors; this checks the wording once, with both the level and the
    // list size in it.
    five.GetMap(7);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "GridMapContainer: no map can be chosen for level 7 from a list "
                             "of 5 maps; the last map is used"));
}

// The lookup uses level + 1 and level - 1, which do not fit in an int at the two ends of its
// range. Signed overflow is undefined behaviour, so the sums must be made in a wider type.
TEST_F(LevelLookup, ExtremeLevelNumbersDoNotOverflow) {
    GridMapContainer twenty = Levels(20);
    // i = 2147483648: (2147483648 - 20) remainder 14 + 6 = 10 + 6 = 16.
    EXPECT_EQ(twenty.GetMap(2147483647), twenty.levelList[16].get());
    EXPECT_EQ(LookupLines(), (std::vector<std::string>{"Before2147483648", "After16"}));
    // The smallest int is written as a subtraction because 2147483648 is not an int literal. Its
    // position would be negative, so the lookup logs an error and gives the last map.
    EXPECT_EQ(twenty.GetMap(-2147483647 - 1), twenty.levelList[19].get());
    // The log is not cleared between the two lookups, so a count of one also shows that the
    // largest level number raised no error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(Map, MatrixIsBuiltOnceAsOnesOfTheBoardSize) {
    Map map;
    map.row = 3;
    map.col = 5;
    const NodeMatrix& first = map.GetMatrix();
    // The outer vector holds the rows and the inner ones the columns: three rows of five ones.
    EXPECT_EQ(first, NodeMatrix(3, std::vector<std::int32_t>(5, 1)));
    // The same address on a second call shows that the matrix is kept in the map, so a reference
    // to it stays usable while the map lives.
    EXPECT_EQ(&map.GetMatrix(), &first);
    // Despite its name, the method returns the same ones each time. The next check compares
    // buffers to show that the result is a separate copy and not the kept matrix.
    EXPECT_EQ(map.GenerateRandomMap(), first);
    EXPECT_NE(map.GenerateRandomMap().data(), first.data());
}

TEST(GridMapContainerEdits, AddLevelDataReplacesInPlaceOrAppendsAndLookupsSeeTheSameMaps) {
    GridMapContainer container = Levels(3);
    container.levelList.push_back(MakeMap(2)); // a second map of level 2
    // The copy is shallow: comparing the lists compares shared pointers, so equality means that
    // both hold the very same Map objects.
    const auto clone = container.CloneList();
    EXPECT_EQ(clone, container.levelList);

    auto replacement = MakeMap(2, false);
    // The list holds the levels 1, 2, 3, 2. Only the first map of level 2, at position 1, is
    // replaced; the one at position 3 stays, and the length does not change.
    container.AddLevelData(replacement);
    ASSERT_EQ(container.levelList.size(), 4u);
    EXPECT_EQ(container.levelList[1], replacement);
    EXPECT_NE(container.levelList[3], replacement);
    EXPECT_EQ(clone[1]->level, 2); // the earlier copy still holds the map it had
    // Replacing swaps the pointer in the container's own list. The clone keeps the old map alive
    // through its share of the ownership.
    EXPECT_NE(clone[1], replacement);

    auto added = MakeMap(9);
    // No map has level 9, so this one goes to the end of the list, even though the levels between
    // 3 and 9 are absent.
    container.AddLevelData(added);
    ASSERT_EQ(container.levelList.size(), 5u);
    EXPECT_EQ(container.levelList.back(), added);

    EXPECT_EQ(container.GetAbsoluteMap(2), replacement.get()); // inactive, still found
    // There is no fallback here. GetMap(4) on this list would go on to the map of level 3, while
    // GetAbsoluteMap gives null.
    EXPECT_EQ(container.GetAbsoluteMap(4), nullptr);
}

// Reads the shipped assets by default. A test that calls SetRoot(dir) reads what it has put there
// with Write, and the destructor puts the former root back.
class MapAssets : public testing_support::HeadlessFixture {
  protected:
    MapAssets() : savedRoot(engine::Resources::Root()) {
        // One directory per test: ctest runs the tests of a binary side by side.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stackserve-map-assets-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
        // writable buffer; dir can only be set from the pattern afterwards. It creates the
        // directory too, which makes the name unique among tests running at once.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("no temporary directory at " + pattern);
        }
        dir = pattern;
    }
    ~MapAssets() override {
        // The root is static state shared with later tests in the process, so it goes back to its
        // old value before the directory it may point at is removed.
        engine::Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is in the
        // file before a Load that follows. A second Write under the same name replaces the file.
        std::ofstream(dir / (name + ".json")) << text;
    }

    std::filesystem::path savedRoot;
    std::filesystem::path dir;
};

TEST_F(MapAssets, ShippedAssetsReadAndARepeatedLoadIsTheSameObject) {
    auto* maps = engine::Resources::Load<GridMapContainer>("GridMapContainer");
    ASSERT_NE(maps, nullptr);
    EXPECT_EQ(engine::Resources::Load<GridMapContainer>("GridMapContainer"), maps);
    Map* first = maps->GetMap(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, 1);
    EXPECT_FALSE(first->orders.empty());
    EXPECT_FALSE(first->characterColorCoordinates.empty());
    const NodeMatrix* matrix = &first->GetMatrix();
    // The kept matrix would have a new address if the second load had made new maps, so this
    // checks the map inside the container as well as the container.
    EXPECT_EQ(&engine::Resources::Load<GridMapContainer>("GridMapContainer")->GetMap(1)->GetMatrix(), matrix);

    auto* config = engine::Resources::Load<GridSystemConfig>("GridSystemConfig");
    ASSERT_NE(config, nullptr);
    // Exact comparison is fine here because 1.5 has an exact binary form.
    EXPECT_EQ(config->cellSizeX, 1.5f);
    EXPECT_EQ(config->cellSizeY, 1.5f);
    ASSERT_EQ(config->nodeItemDataList.size(), 2u);
    EXPECT_EQ(config->nodeItemDataList[0].id, "1");
    EXPECT_EQ(config->nodeItemDataList[0].poolId, "BasicCell");
    EXPECT_EQ(config->nodeItemDataList[1].id, "2");
    EXPECT_EQ(config->nodeItemDataList[1].poolId, "BoxItem");
    ASSERT_EQ(config->nodeDataList.size(), 2u);
    EXPECT_EQ(config->nodeDataList[0].id, 1);

    auto* levels = engine::Resources::Load<LevelContainer>("LevelContainer");
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(levels->LevelDataList.empty());
    // Covers all three loads above, since the log is not cleared between them.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Every banknote of a level is made at its load, so the banknote pool pre-makes exactly the
// most that a shipped level places: fewer would make notes during play, more slows the start.
TEST_F(MapAssets, TheBanknotePoolPreMakesWhatTheLargestShippedLevelPlaces) {
    auto* pools = engine::Resources::Load<PoolContainer>("PoolContainers/LevelPools");
    ASSERT_NE(pools, nullptr);
    auto money = std::find_if(pools->PoolData.begin(), pools->PoolData.end(),
                              [](const PoolData& p) { return p.Id == "Money"; });
    ASSERT_NE(money, pools->PoolData.end());
    auto* maps = engine::Resources::Load<GridMapContainer>("GridMapContainer");
    ASSERT_NE(maps, nullptr);
    int largest = 0;
    for (const auto& map : maps->levelList) {
        int notes = 0;
        for (const CharacterColorCoordinates& pile : map->characterColorCoordinates) {
            for (const BanknoteStackData& stack : pile.banknoteStackDataList) {
                // Counts single banknotes, not stacks: a pile with stacks of 10 and 1 adds 11.
                notes += stack.count;
            }
        }
        // Checked for each map so that a failure names every level that needs more than the pool
        // holds, and not just the largest total.
        EXPECT_LE(notes, money->InitialCount) << "level " << map->level << " places more banknotes";
        largest = std::max(largest, notes);
    }
    // The check in the loop allows a pool that is too big; equality catches that side, for example
    // after the largest level has been made smaller.
    EXPECT_EQ(money->InitialCount, largest);
}

TEST_F(MapAssets, ReadersKeepTheValuesTheyAreGiven) {
    // The root has to change before the first Load in this test, because a container loaded once
    // is handed back again without reading the file.
    engine::Resources::SetRoot(dir);
    // Enum values appear both as numbers and as member names, and some fields are left out on
    // purpose, so one text covers both spellings and the defaults.
    Write("GridMapContainer", R"({"levelList": [{"level": 4, "row": 2, "col": 3, "isActive": false,
        "orders": [{"Color": 20, "OrderCount": 3}, {"Color": "Yellow", "OrderCount": 3}],
        "characterColorCoordinates": [{"slotType": "Ice", "coordinates": [1, 2], "banknoteStackDataList": [
            {"bankNoteType": 30, "count": 10, "stackColor": "Purple"}, {"count": 1, "stackColor": 40}]},
          {"coordinates": [0, 0]}]}]})");
    auto* maps = engine::Resources::Load<GridMapContainer>("GridMapContainer");
    ASSERT_NE(maps, nullptr);
    ASSERT_EQ(maps->levelList.size(), 1u);
    const Map& map = *maps->levelList[0];
    EXPECT_EQ(map.level, 4);
    EXPECT_EQ(map.row, 2);
    EXPECT_EQ(map.col, 3);
    EXPECT_FALSE(map.isActive);
    ASSERT_EQ(map.orders.size(), 2u);
    // The number 20 and the name "Blue" stand for the same member, while the second order gives
    // its colour by name.
    EXPECT_EQ(map.orders[0].Color, StackColor::Blue);
    EXPECT_EQ(map.orders[0].OrderCount, 3);
    EXPECT_EQ(map.orders[1].Color, StackColor::Yellow);
    ASSERT_EQ(map.characterColorCoordinates.size(), 2u);
    const auto& pile = map.characterColorCoordinates[0];
    EXPECT_EQ(pile.slotType, SlotType::Ice);
    // Coordinates are (row, column) counted from 0, so (1, 2) is the last cell of this board of 2
    // x 3 and the largest pair the reader accepts for it.
    EXPECT_EQ(pile.coordinates, engine::Vector2(1, 2));
    ASSERT_EQ(pile.banknoteStackDataList.size(), 2u);
    EXPECT_EQ(pile.banknoteStackDataList[0].bankNoteType, BankNoteType::Teleport);
    EXPECT_EQ(pile.banknoteStackDataList[0].count, 10);
    EXPECT_EQ(pile.banknoteStackDataList[0].stackColor, StackColor::Purple);
    // The second stack names no bankNoteType and gets Basic; the count and the colour are the only
    // fields it gives.
    EXPECT_EQ(pile.banknoteStackDataList[1].bankNoteType, BankNoteType::Basic);
    EXPECT_EQ(pile.banknoteStackDataList[1].stackColor, StackColor::Orange);
    // An entry with nothing but coordinates is accepted: its slot type falls back to Basic and its
    // list of stacks is empty.
    EXPECT_EQ(map.characterColorCoordinates[1].slotType, SlotType::Basic);
    EXPECT_TRUE(map.characterColorCoordinates[1].banknoteStackDataList.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Feeds the readers one broken asset at a time. Each must be refused as a whole, with a single
// error that holds the file name and the path to the faulty value.
TEST_F(MapAssets, MalformedAssetIsOneErrorNamingTheFileAndTheFault) {
    engine::Resources::SetRoot(dir);
    // A sound level of 6 x 8 with one order, so that in the texts made by pile the only fault is
    // the one passed in.
    const std::string map =
        R"("level": 1, "row": 6, "col": 8, "orders": [{"Color": "Red", "OrderCount": 3}])";
    // Sound node lists for the GridSystemConfig rows that break a cell size, leaving the size as
    // the single fault.
    const std::string nodes = R"("nodeItemDataList": [{"id": "1", "poolId": "BasicCell"}],
                                 "nodeDataList": [{"id": 1, "isObstacle": false, "health": 1}])";
    // Wraps a pile into a full GridMapContainer text. The coordinates come with their own
    // brackets, while the stack goes inside brackets added here, so an empty string means a pile
    // with no stacks.
    auto pile = [&](const std::string& coordinates, const std::string& stack) {
        return R"({"levelList": [{)" + map + R"(, "characterColorCoordinates": [{"coordinates": )" +
               coordinates + R"(, "banknoteStackDataList": [)" + stack + "]}]}]}";
    };
    // The fault is searched for inside the message, so it may be just a part of it:
    // "levelList[0].orders[0].OrderCount: -3 is not 3" leaves out the rest of the sentence.
    struct Row {
        std::string asset;
        std::string text;
        std::string fault;
    };
    // Indexes in the paths count from 0 and so do board coordinates: on six rows the allowed range
    // is 0 to 5, which makes [6, 0] the first row outside. Each text holds one fault, as the loop
    // below expects exactly one error.
    const std::vector<Row> rows{
        {"GridMapContainer", "{}", "GridMapContainer: missing \"levelList\""},
        {"GridMapContainer", R"({"levelList": [null]})", "levelList[0]: null is not an object"},
        {"GridMapContainer", R"({"levelList": [{"level": 1, "row": 0, "col": 8, "orders": []}]})",
         "levelList[0].row: 0 is outside 1 to 100"},
        {"GridMapContainer", R"({"levelList": [{"level": 3000000000, "row": 6, "col": 8, "orders": []}]})",
         "levelList[0].level: 3000000000 is outside -2147483648 to 2147483647"},
        {"GridMapContainer", R"({"levelList": [{"level": 1, "row": 6, "col": 8, "orders": []}]})",
         "levelList[0].orders: a level needs at least one order"},
        {"GridMapContainer",
         R"({"levelList": [{"level": 1, "row": 6, "col": 8, "orders": [{"Color": "Pink", "OrderCount": 3}]}]})",
         "levelList[0].orders[0].Color: \"Pink\" is not a member name"},
        {"GridMapContainer",
         R"({"levelList": [{"level": 1, "row": 6, "col": 8, "orders": [{"Color": "Red"}]}]})",
         "levelList[0].orders[0]: missing \"OrderCount\""},
        // A customer fills three money slots: any other count locks the level.
        {"GridMapContainer",
         R"({"levelList": [{"level": 1, "row": 6, "col": 8, "orders": [{"Color": "Red", "OrderCount": 2}]}]})",
         "levelList[0].orders[0].OrderCount: 2 is not 3, the slots a customer fills"},
        {"GridMapContainer",
         R"({"levelList": [{"level": 1, "row": 6, "col": 8, "orders": [{"Color": "Red", "OrderCount": 3},
             {"Color": "Red", "OrderCount": 0}]}]})",
         "levelList[0].orders[1].OrderCount: 0 is not 3"},
        {"GridMapContainer",
         R"({"levelList": [{"level": 1, "row": 6, "col": 8, "orders": [{"Color": "Red", "OrderCount": -3}]}]})",
         "levelList[0].orders[0].OrderCount: -3 is not 3"},
        {"GridMapContainer",
         R"({"levelList": [{"level": 1, "row": 6, "col": 8, "orders": [{"Color": "Red", "OrderCount": 3}],
             "characterColorCoordinates": [{"coordinates": [2, 3]}, {"coordinates": [1, 1]},
             {"coordinates": [2, 3]}]}]})",
         "levelList[0].characterColorCoordinates[2].coordinates: (2, 3) already holds the pile of entry 0"},
        {"GridMapContainer", pile("[6, 0]", ""),
         "levelList[0].characterColorCoordinates[0].coordinates[0]: 6 is outside 0 to 5"},
        {"GridMapContainer", pile("[1.5, 0]", ""),
         "levelList[0].characterColorCoordinates[0].coordinates[0]: 1.5 is not a whole number"},
        {"GridMapContainer", pile("[1]", ""),
         "levelList[0].characterColorCoordinates[0].coordinates: needs two numbers, (row, column)"},
        {"GridMapContainer", pile("[1, 1]", R"({"count": 11, "stackColor": "Red"})"),
         "levelList[0].characterColorCoordinates[0].banknoteStackDataList[0].count: 11 is outside 1 to 10"},
        {"GridMapContainer", pile("[1, 1]", R"({"count": 10, "stackColor": 11})"),
         "levelList[0].characterColorCoordinates[0].banknoteStackDataList[0].stackColor: 11 is not a "
         "member's "
         "number"},
        {"GridSystemConfig", "{\"cellSizeX\": \"big\", \"cellSizeY\": 1.5, " + nodes + "}",
         "cellSizeX: \"big\" is not a number"},
        // Cells of no size or too large to frame make a board that cannot be played.
        {"GridSystemConfig", "{\"cellSizeX\": 0, \"cellSizeY\": 1.5, " + nodes + "}",
         "cellSizeX: 0 is not a cell size above 0 and at most 100"},
        {"GridSystemConfig", "{\"cellSizeX\": 1.5, \"cellSizeY\": 1e30, " + nodes + "}",
         "cellSizeY: 1e+30 is not a cell size above 0 and at most 100"},
        {"GridSystemConfig", "{\"cellSizeX\": -1.5, \"cellSizeY\": 1.5, " + nodes + "}",
         "cellSizeX: -1.5 is not a cell size"},
        {"GridSystemConfig",
         R"({"cellSizeX": 1.5, "cellSizeY": 1.5, "nodeItemDataList": [{"id": "1", "poolId": "BasicCell"},
             {"id": "1", "poolId": "BoxItem"}], "nodeDataList": [{"id": 1, "isObstacle": false, "health": 1}]})",
         "nodeItemDataList[1]: the id \"1\" is already used by entry 0"},
        {"GridSystemConfig",
         R"({"cellSizeX": 1.5, "cellSizeY": 1.5, "nodeItemDataList": [{"id": "1", "poolId": "BasicCell"}],
             "nodeDataList": [{"id": 2, "isObstacle": true, "health": 1}]})",
         "nodeDataList: node id 1, the pile-holding node, has no entry"},
        {"GridSystemConfig",
         R"({"cellSizeX": 1.5, "cellSizeY": 1.5, "nodeItemDataList": [{"id": "1", "poolId": "BasicCell"}],
             "nodeDataList": [{"id": 1, "isObstacle": false, "health": 10000000000}]})",
         "nodeDataList[0].health: 10000000000 is outside"},
        {"LevelContainer", R"({"LevelDataList": [{"Index": "one", "Name": "A", "PrefabPoolId": "B"}]})",
         "LevelDataList[0].Index: \"one\" is not a whole number"},
        {"LevelContainer", R"({"LevelDataList": [{"Index": 1, "Name": "A"}]})",
         "LevelDataList[0]: missing \"PrefabPoolId\""},
    };
    // The order matters: the loop picks an entry by index from the asset's name. Load is a
    // template, so each type needs a call of its own.
    const std::function<bool()> loads[] = {
        [] { return engine::Resources::Load<GridMapContainer>("GridMapContainer") != nullptr; },
        [] { return engine::Resources::Load<GridSystemConfig>("GridSystemConfig") != nullptr; },
        [] { return engine::Resources::Load<LevelContainer>("LevelContainer") != nullptr; },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        // A fresh application each time, so nothing loaded before is handed back.
        engine::Application fresh(&clock);
        // Cleared after the new application is made, so that only messages from the load below are
        // counted.
        log.Clear();
        Write(row.asset, row.text);
        // A name other than the first two falls through to index 2, so a row for a further asset
        // type needs both a loader above and a case here.
        const auto& load = loads[row.asset == "GridMapContainer"   ? 0
                                 : row.asset == "GridSystemConfig" ? 1
                                                                   : 2];
        EXPECT_FALSE(load());
        // An assertion and not an expectation, because the lines below read the last log entry,
        // which has to exist and to be the error.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        const std::string& message = log.Entries().back().message;
        // The path inside the JSON does not say which asset it belongs to, so the message must
        // carry the file name as well.
        EXPECT_NE(message.find(row.asset + ".json"), std::string::npos) << message;
        EXPECT_NE(message.find(row.fault), std::string::npos) << message;
    }
}

} // namespace
