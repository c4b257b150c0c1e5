// The board grid: building, centring, the quarter turn, clearing back to the pools, the
// announcement, GridHelper and the conversions, and every shipped level built through the
// game's reader and grid.
#include "BoardFixture.h"

#include "engine/resources/Resources.h"
#include "game/gameplay/grid/BasicGridProvider.h"
#include "game/gameplay/grid/Cell.h"
#include "game/gameplay/grid/GridEvents.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/grid/MapController.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/pile/BanknoteStack.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::Vector3;
using testing_support::Record;

namespace {

// The order is fixed because InUseCounts returns its counts in this order, so two results can be
// compared as whole vectors.
constexpr const char* BoardPools[] = {"Map", "Cell", "BasicCell", "BankNoteStack", "Stack", "Money"};

// Gives the tests a ready game plus the means to add maps of any size, build a level with its
// piles, and count what the board has taken from its pools. Every announcement of a built board is
// recorded as it comes.
class Board : public testing_support::BoardFixture {
  protected:
    Board() {
        Bus().Subscribe<Events::MapInitialized>(engine::Delegate<void(const Events::MapInitialized&)>(
            [this](const Events::MapInitialized& e) { announced.push_back(e); }));
    }
    // Relies on the grid running on a BasicGridProvider. The tests go through it for the cell list
    // and the Map object, which they do not reach through the grid itself.
    BasicGridProvider& Provider() { return *dynamic_cast<BasicGridProvider*>(Grid().GridProvider()); }
    // A map of the given size added to the loaded container under a level no shipped map has.
    int AddMap(int rows, int cols) {
        auto map = std::make_shared<Map>();
        map->row = rows;
        map->col = cols;
        // The size is folded into the level number: 2 x 3 gives 123 and 6 x 8 gives 168. This
        // stays unique only for fewer than ten columns, as 1 x 12 and 2 x 2 would both give 122.
        map->level = 100 + rows * 10 + cols;
        map->orders = {{StackColor::Red, 3}};
        // A repeated Load hands back the same container, so the map added here is the one the grid
        // finds when the returned level is initialized.
        engine::Resources::Load<GridMapContainer>("GridMapContainer")->AddLevelData(map);
        return map->level;
    }
    // Writes static state of BasicGridProvider, not of one board. Call it before InitializeMap,
    // because the cells are laid out by the size in force then.
    void SetCellSize(float size) {
        BasicGridProvider::cellSizeX() = size;
        BasicGridProvider::cellSizeY() = size;
    }
    // As the game flow builds a level: the board, then a pile on each pile record's node.
    void BuildLevel(int level) {
        // The board has to exist before the loop below, which looks for its nodes. The level must
        // have a map, as the result of GetMapData is used without a null check.
        Grid().InitializeMap(level);
        const Map* map = Grid().GetMapData(level);
        for (const CharacterColorCoordinates& pile : map->characterColorCoordinates) {
            for (BaseNode* node : Grid().GetBaseNodes()) {
                // Pile coordinates are floats holding (row, column). Exact comparison works
                // because both sides are whole numbers; the asset reader refuses a value such as
                // 1.5. A pile that matches no node is skipped without a failure.
                if (static_cast<float>(node->Cordinate.x) == pile.coordinates.x &&
                    static_cast<float>(node->Cordinate.y) == pile.coordinates.y) {
                    static_cast<BasicNode*>(node)->CreateStack(pile.banknoteStackDataList);
                }
            }
        }
    }
    std::vector<size_t> InUseCounts() {
        std::vector<size_t> counts;
        for (const char* pool : BoardPools) {
            counts.push_back(InUse(pool));
        }
        return counts;
    }

    // One entry for each board built, oldest first, so its size also tells how many times a build
    // was announced.
    std::vector<Events::MapInitialized> announced;
};

// Compares axis by axis so that a failure names the axis. The failure is reported inside this
// helper, so a caller that loops needs a SCOPED_TRACE to show which element was wrong.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Board, ATwoByThreeBoardBuildsRowByRowTurnedAndCentred) {
    ASSERT_TRUE(Ready());
    SetCellSize(1.0f);
    const int level = AddMap(2, 3);
    Grid().InitializeMap(level);
    Step();

    const std::vector<Cell*>& cells = Provider().CellList();
    const std::vector<BaseNode*> nodes = Grid().GetBaseNodes();
    ASSERT_EQ(cells.size(), 6u);
    ASSERT_EQ(nodes.size(), 6u);
    // Row by row with the column running fastest: index i stands for row i / 3 and column i % 3,
    // so index 4 is {1, 1}.
    const NodeCoordinate order[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    // For i = 5 the coordinate is {1, 2}, so the expected position is x = 2 - 1 = 1 and z = 1 - 7
    // = -6. The 1 taken from x is half of the two steps between three columns.
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nodes[i]->Cordinate, order[i]);
        EXPECT_EQ(cells[i]->Node(), nodes[i]);
        EXPECT_EQ(
            BasicGridProvider::cells()[static_cast<size_t>(order[i].x)][static_cast<size_t>(order[i].y)],
            cells[i]);
        EXPECT_NE(dynamic_cast<BasicNode*>(nodes[i]), nullptr);
        EXPECT_FALSE(nodes[i]->IsObstacle());
        EXPECT_EQ(nodes[i]->Health(), 1);
        // Column along x, row along depth, in front of the queue.
        ExpectNear(cells[i]->transform().position(),
                   {static_cast<float>(order[i].y) - 1.0f, 0, static_cast<float>(order[i].x) - 7.0f});
        // The node is turned by 90 degrees, yet it must stay exactly on its cell; a turn about any
        // other point would move it away.
        ExpectNear(nodes[i]->transform().position(), cells[i]->transform().position());
        EXPECT_NEAR(nodes[i]->transform().eulerAngles().y, 90.0f, 1e-3f);
        ExpectNear(cells[i]->transform().lossyScale(), {1, 1, 1});
    }
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].Cols, 3);
    EXPECT_EQ(announced[0].Rows, 2);
    EXPECT_FLOAT_EQ(announced[0].CellSize, 1.0f);
    EXPECT_EQ(announced[0].CellParentTransform, Provider().Map()->cellParent);
    // The parent sits where the first cell does, at row 0 and column 0, and not at the middle of
    // the board.
    ExpectNear(Provider().Map()->cellParent->position(), {-1, 0, -7});
    EXPECT_EQ(BasicGridProvider::rows(), 2);
    EXPECT_EQ(BasicGridProvider::cols(), 3);
}

TEST_F(Board, ASixByEightBoardOfCellSizeOneAndAHalfIsCentred) {
    ASSERT_TRUE(Ready());
    EXPECT_FLOAT_EQ(BasicGridProvider::cellSizeX(), 1.5f) << "the shipped cell size";
    Grid().InitializeMap(AddMap(6, 8));
    Step();
    // Eight columns span seven steps of 1.5, which is 10.5, so the first column lies at x = -5.25
    // and the last at 5.25.
    ExpectNear(Provider().Map()->cellParent->position(), {-5.25f, 0, -11.5f});
    const std::vector<BaseNode*> nodes = Grid().GetBaseNodes();
    ASSERT_EQ(nodes.size(), 48u);
    // The far corner and the near corner of the board.
    ExpectNear(nodes.front()->transform().position(), {-5.25f, 0, -11.5f});
    // The last node is row 5, column 7: x = -5.25 + 7 * 1.5 = 5.25 and z = -11.5 + 5 * 1.5 = -4.
    ExpectNear(nodes.back()->transform().position(), {5.25f, 0, -4.0f});
    // The pool keeps a node's world scale: a pile keeps its banknotes' own size on any cell.
    ExpectNear(nodes.back()->transform().lossyScale(), {1, 1, 1});
}

TEST_F(Board, BuildingTheSameLevelTwiceLeavesOneBoardAndClearingReturnsEverything) {
    ASSERT_TRUE(Ready());
    // The baseline is taken before any board is built; the counts after ClearMap must come back to
    // exactly these numbers.
    const std::vector<size_t> before = InUseCounts();
    BuildLevel(20);
    Step();
    const std::vector<size_t> once = InUseCounts();
    const Vector3 parentOnce = Provider().Map()->cellParent->position();
    BuildLevel(20);
    Step();
    // Equal counts mean the second build gave back the first board's objects, piles and banknotes
    // included. Without that, each rebuild would add to what is in use.
    EXPECT_EQ(InUseCounts(), once);
    ExpectNear(Provider().Map()->cellParent->position(), parentOnce);
    EXPECT_EQ(Grid().GetBaseNodes().size(), 42u);
    // Building a level that is already on the board is announced again; it is not skipped as
    // unchanged.
    EXPECT_EQ(announced.size(), 2u);
    // The same level twice in one frame too, before any tween has run.
    BuildLevel(20);
    BuildLevel(20);
    EXPECT_EQ(InUseCounts(), once);

    Grid().ClearMap();
    EXPECT_EQ(InUseCounts(), before);
    EXPECT_TRUE(Grid().GetBaseNodes().empty());
    // GridHelper keeps static access to the current board, so clearing must empty it as well.
    // Otherwise a lookup could return a node that already went back to its pool.
    EXPECT_FALSE(GridHelper::IsSet());
    EXPECT_EQ(GridHelper::NodeDictionary().Count(), 0u);
    EXPECT_EQ(Provider().Map(), nullptr);
}

TEST_F(Board, RestartRebuildsTheCurrentLevel) {
    ASSERT_TRUE(Ready());
    Locator().LevelManager()->SetCurrentLevelIndex(3);
    // Level 1 is built while the level manager points at 3, so RestartMap has to take its level
    // from the manager and not from the last board built.
    Grid().InitializeMap(1);
    Grid().RestartMap();
    EXPECT_EQ(BasicGridProvider::rows(), Grid().GetMapData(3)->row);
    EXPECT_EQ(Grid().GetBaseNodes().size(),
              static_cast<size_t>(Grid().GetMapData(3)->row * Grid().GetMapData(3)->col));
    // A second Map in use would mean that the board of level 1 was left behind.
    EXPECT_EQ(InUse("Map"), 1u);
}

TEST_F(Board, GridHelperFindsTheNodesOfTheCurrentBoardOnly) {
    ASSERT_TRUE(Ready());
    EXPECT_EQ(GridHelper::GetNode(3, 4), nullptr) << "before any board";
    EXPECT_EQ(GridHelper::GetNode(Vector3::zero()), nullptr);
    ExpectNear(GridHelper::GetPosition(1, 1), Vector3::zero());

    SetCellSize(1.0f);
    Grid().InitializeMap(AddMap(3, 5));
    // Column 4 exists on this board but the rows end at 2, so it is the row alone that makes the
    // lookup return null.
    EXPECT_EQ(GridHelper::GetNode(3, 4), nullptr) << "a board of three rows";
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 5; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            BaseNode* node = GridHelper::GetNode(x, y);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->Cordinate, (NodeCoordinate{x, y}));
            // A round trip from coordinate to world position and back must end at the same node
            // for each cell.
            EXPECT_EQ(GridHelper::GetNode(GridHelper::GetPosition(x, y)), node);
            EXPECT_EQ(Provider().GetNode(Provider().GetPosition(x, y)), node);
        }
    }
    // A point off the board gives null; it is not moved to the nearest cell.
    EXPECT_EQ(GridHelper::GetNode({-100, 0, 0}), nullptr);
    EXPECT_EQ(GridHelper::GetNode({0, 0, 100}), nullptr);

    // The larger board replaces the smaller one with no ClearMap in between, and (3, 4), which was
    // null above, must now resolve.
    Grid().InitializeMap(AddMap(5, 7));
    BaseNode* tutorial = GridHelper::GetNode(3, 4);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->Cordinate, (NodeCoordinate{3, 4}));
    Step();
    // World (x, z) over the cell size: the cell at column 4, row 3 of a 5 x 7 board.
    const engine::Vector2 coordinate = GridHelper::GetCoordinate(*tutorial);
    // Column 4 less the three steps to the middle of seven columns gives x = 1. The result is (x,
    // z), so the column comes first, unlike in Cordinate, where x is the row.
    EXPECT_FLOAT_EQ(coordinate.x, 1.0f);
    EXPECT_FLOAT_EQ(coordinate.y, -7.0f);
}

// Each shipped level, built through the game's reader and grid: every pile stands on a
// node of the board, at most one pile to a cell, and level 1 holds the tutorial's cells.
TEST_F(Board, EveryShippedPileStandsOnANodeOfItsBoard) {
    ASSERT_TRUE(Ready());
    const GridMapContainer* container = engine::Resources::Load<GridMapContainer>("GridMapContainer");
    ASSERT_NE(container, nullptr);
    // Level 20 is also built by its number in another test, so the list may not become shorter
    // than this.
    ASSERT_GE(container->levelList.size(), 20u);
    for (size_t i = 0; i < container->levelList.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        SCOPED_TRACE("level " + std::to_string(level));
        Map* map = Grid().GetMapData(level);
        // Comparing pointers rules out a fallback: a missing or inactive level would give the map
        // of a neighbouring level, which is a different list entry.
        ASSERT_EQ(map, container->levelList[i].get()) << "levels 1 to n in list order, all active";
        Grid().InitializeMap(level);
        std::vector<BaseNode*> taken;
        for (const CharacterColorCoordinates& pile : map->characterColorCoordinates) {
            BaseNode* found = nullptr;
            for (BaseNode* node : Grid().GetBaseNodes()) {
                if (static_cast<float>(node->Cordinate.x) == pile.coordinates.x &&
                    static_cast<float>(node->Cordinate.y) == pile.coordinates.y) {
                    found = node;
                }
            }
            // The cast of a null pointer is null too, so this one check covers both a pile off the
            // board and a node of another type. It also bears out the unchecked static_cast in
            // BuildLevel.
            ASSERT_NE(dynamic_cast<BasicNode*>(found), nullptr)
                << "a pile at (" << pile.coordinates.x << ", " << pile.coordinates.y
                << ") has no pile-holding node";
            EXPECT_EQ(std::count(taken.begin(), taken.end(), found), 0) << "two piles on one cell";
            taken.push_back(found);
            EXPECT_FALSE(pile.banknoteStackDataList.empty());
        }
        if (level == 1) {
            // GridHelper answers for the board built last, which at this point is still the board
            // of level 1.
            for (NodeCoordinate cell : {NodeCoordinate{3, 4}, NodeCoordinate{4, 5}, NodeCoordinate{3, 6}}) {
                auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(cell.x, cell.y));
                ASSERT_NE(node, nullptr);
                EXPECT_NE(std::count(taken.begin(), taken.end(), node), 0)
                    << "the tutorial cell holds no pile";
            }
        }
    }
}

} // namespace
