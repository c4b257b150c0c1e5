// Every shipped level played through the game's board, pile, deck and customer code with
// its stored winning taps, one level after the other in one game, the player waiting
// before each tap until the game has settled: each ends in a win, and no pool ever has
// to make an object during play.
#include "BoardFixture.h"

#include "content/CustomerQueue.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* PoolIds[] = {"Map", "Cell", "BasicCell", "BankNoteStack", "Stack", "Money", "Case"};

class BoardReplay : public testing_support::BoardFixture {
  protected:
    BoardReplay() {
        deck = content::BuildDeck(true);
        content::BuildCustomerQueue();
        Bus().Subscribe<Events::LevelEndEvent>(engine::Delegate<void(const Events::LevelEndEvent&)>(
            [this](const Events::LevelEndEvent& e) { ends.push_back(e.IsWin); }));
    }
    // What the game flow does for a level: the board, the orders, a pile per record.
    void Load(int level) {
        Grid().InitializeMap(level);
        const Map* map = Grid().GetMapData(level);
        OrderTracker::SetOrders(map->orders);
        for (const CharacterColorCoordinates& pile : map->characterColorCoordinates) {
            auto* node = dynamic_cast<BasicNode*>(GridHelper::GetNode(static_cast<int>(pile.coordinates.x),
                                                                      static_cast<int>(pile.coordinates.y)));
            ASSERT_NE(node, nullptr);
            node->CreateStack(pile.banknoteStackDataList);
        }
    }
    bool Settled() {
        return engine::TweenManager::Current().ActiveCount() == 0 && app->tasks().PendingCount() == 0 &&
               OrderTracker::IsBusReady();
    }
    // Every object each pool holds, handed out or free.
    std::map<std::string, size_t> Made() {
        std::map<std::string, size_t> made;
        for (const char* pool : PoolIds) {
            const auto* free = Pools().FreeObjects(pool);
            made[pool] = InUse(pool) + (free ? free->size() : 0);
        }
        return made;
    }

    DeckController* deck = nullptr;
    std::vector<bool> ends;
};

TEST_F(BoardReplay, EveryShippedLevelIsWonWithItsStoredTaps) {
    ASSERT_TRUE(Ready());
    std::ifstream file(std::string(STACKSERVE_ASSET_DIR) + "/../tests/data/winning_taps.json");
    ASSERT_TRUE(file) << "tests/data/winning_taps.json";
    const nlohmann::json taps = nlohmann::json::parse(file);
    const size_t levels = engine::Resources::Load<GridMapContainer>("GridMapContainer")->levelList.size();
    const std::map<std::string, size_t> made = Made();

    for (size_t level = 1; level <= levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ends.clear();
        Load(static_cast<int>(level));
        ASSERT_LT(StepUntil([&] { return Settled(); }), 600) << "the first customer never arrived";
        int tap = 0;
        for (const auto& cell : taps.at(std::to_string(level))) {
            SCOPED_TRACE("tap " + std::to_string(++tap));
            ASSERT_TRUE(ends.empty()) << "the level ended before its taps did";
            auto* node =
                dynamic_cast<BasicNode*>(GridHelper::GetNode(cell.at(0).get<int>(), cell.at(1).get<int>()));
            ASSERT_NE(node, nullptr);
            ASSERT_NE(node->GetBanknote(), nullptr);
            ASSERT_GT(node->GetBanknote()->StackCount(), 0) << "a tap on a pile without money";
            node->TrySendStack(*deck);
            // The last tap ends in the win, which keeps its 3000 ms wait pending.
            ASSERT_LT(StepUntil([&] { return Settled() || OrderTracker::IsLevelEnd(); }, 1200), 1200)
                << "the game never settled";
        }
        StepUntil([&] { return !ends.empty(); }, 400);
        ASSERT_EQ(ends, std::vector<bool>{true});
        // The level end: the queue cleared itself on the event; the next level's button
        // empties the deck.
        Bus().Trigger(Events::NextLevelButton());
        Steps(5);
    }
    EXPECT_EQ(Made(), made) << "a pool made objects during play";
}

} // namespace
