// The order tracker through the real task scheduler on a manual clock: callback lists,
// the life of an order, the win wait, the level end flags and the counter text.
#include "game/gameplay/orders/OrderTracker.h"
#include "HeadlessFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/orders/OrderTextController.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using Handler = engine::Delegate<void()>;

// 125 ms frames add up exactly, so the 3000 ms win wait ends in frame 24.
constexpr float FrameSeconds = 0.125f;
// 3000 / 125 = 24, so this has to change together with FrameSeconds.
constexpr int FramesToWin = 24;

class OrderTrackerTest : public testing_support::HeadlessFixture {
  protected:
    OrderTrackerTest() {
        // An installer with no managers listed still registers the event bus the win is raised on.
        auto* installer = engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>();
        // One frame lets the installer start and register the bus, which the subscription on the
        // next line needs.
        Step(FrameSeconds);
        installer->SystemLocator().EventManager()->Subscribe<Events::LevelEndEvent>(
            [this](const Events::LevelEndEvent& e) {
                // The frame is kept as well, so a test can check when the level ended and not only
                // how.
                levelEnds.push_back({e.IsWin, e.isTimeUp, Frame()});
            });
    }

    struct LevelEnd {
        bool isWin;
        bool isTimeUp;
        int frame;
    };

    void Frames(int n) { Steps(n, FrameSeconds); }

    std::vector<LevelEnd> levelEnds;
    // The counts are all 3, so a count that leaks from one order or one load into another shows up
    // as a different number.
    const std::vector<Order> threeOrders{{StackColor::Red, 3}, {StackColor::Blue, 3}, {StackColor::Green, 3}};
};

TEST_F(OrderTrackerTest, ListsCallInOrderAddedRemoveTheMostRecentOccurrenceAndEmptyListsCallNothing) {
    struct Row {
        const char* list;
        // Holds the accessor and not the event itself, so the list is looked up again at each use.
        engine::Event<>& (*event)();
        std::function<void()> raise;
    };
    const std::vector<Row> rows{
        {"OrdersSet", &OrderTracker::OrdersSet, [this] { OrderTracker::SetOrders(threeOrders); }},
        {"ActiveOrderChanged", &OrderTracker::ActiveOrderChanged, [] { OrderTracker::ChangeActiveOrder(); }},
        {"ActiveOrderCompleted", &OrderTracker::ActiveOrderCompleted,
         [] { OrderTracker::LastStackDelivered(); }},
        {"BusArrived", &OrderTracker::BusArrived, [] { OrderTracker::BusArrivedAtDestination(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.list);
        // Starts each row with fresh orders, since some of the raises below use orders up.
        OrderTracker::SetOrders(threeOrders);
        row.raise(); // nobody listening: nothing happens
        std::string calls;
        Handler a = [&] { calls += "a"; };
        Handler b = [&] { calls += "b"; };
        row.event().Add(a);
        row.event().Add(b);
        // The same handler is added twice on purpose: duplicates are kept, and each one is called.
        row.event().Add(a);
        row.raise();
        EXPECT_EQ(calls, "aba");
        calls.clear();
        // Takes out the later of the two: "aba" becomes "ab". Removing the first one would leave
        // "ba".
        row.event().Remove(a);
        row.raise();
        EXPECT_EQ(calls, "ab");
        // The handlers refer to calls, which ends with this pass of the loop. Left in the list,
        // they would be run by the next row's SetOrders with a dangling reference.
        row.event().Clear();
    }
}

TEST_F(OrderTrackerTest, DeliveriesPassTheStackToEveryHandler) {
    // Made-up addresses that are only passed along and compared. Nothing in this test may
    // dereference them.
    auto* pile = reinterpret_cast<BanknoteStack*>(0x10);
    auto* stack = reinterpret_cast<StackController*>(0x20);
    std::vector<BanknoteStack*> piles;
    std::vector<StackController*> stacks;
    OrderTracker::BankNoteStackDelivered().Add([&](BanknoteStack* s) { piles.push_back(s); });
    OrderTracker::BankNoteStackDelivered().Add([&](BanknoteStack* s) { piles.push_back(s); });
    OrderTracker::stackDelivered().Add([&](StackController* s) { stacks.push_back(s); });
    // The pointer type picks the overload and with it the list, so a pile never reaches the stack
    // handlers and a stack never reaches the pile handlers.
    OrderTracker::DeliverStack(pile);
    OrderTracker::DeliverStack(stack);
    EXPECT_EQ(piles, (std::vector<BanknoteStack*>{pile, pile}));
    EXPECT_EQ(stacks, (std::vector<StackController*>{stack}));
}

TEST_F(OrderTrackerTest, ThrowingHandlerStopsItsListAndReachesTheCaller) {
    std::string calls;
    OrderTracker::OrdersSet().Add([&] { calls += "a"; });
    OrderTracker::OrdersSet().Add([] { throw std::runtime_error("handler failed"); });
    OrderTracker::OrdersSet().Add([&] { calls += "c"; });
    // The exception passes through SetOrders to its caller, and the third handler is not reached,
    // so calls stays "a".
    EXPECT_THROW(OrderTracker::SetOrders(threeOrders), std::runtime_error);
    EXPECT_EQ(calls, "a");
}

TEST_F(OrderTrackerTest, OneOrderWinsThreeSecondsAfterItsLastStackWithNoChangeOfOrder) {
    int changes = 0;
    OrderTracker::ActiveOrderChanged().Add([&] { ++changes; });
    // What the customer queue does when the order completes: the customer leaves, and the
    // queue is empty now.
    OrderTracker::ActiveOrderCompleted().Add([] {
        // Both calls run inside LastStackDelivered. The first is why the bus is no longer ready
        // afterwards, the second starts the win wait.
        OrderTracker::BusLeaved();
        OrderTracker::WinCondition(true);
    });
    OrderTracker::SetOrders({{StackColor::Red, 3}});
    EXPECT_FALSE(OrderTracker::IsBusReady());
    OrderTracker::BusArrivedAtDestination();
    EXPECT_TRUE(OrderTracker::IsBusReady());
    // Counting down to zero does not complete the order by itself. That takes the
    // LastStackDelivered call below.
    for (int slot = 0; slot < 3; ++slot) {
        OrderTracker::ReduceOrderCount();
    }
    EXPECT_EQ(OrderTracker::ActiveOrder()->OrderCount, 0);
    OrderTracker::LastStackDelivered();
    // The win wait starts inside the call above, so its 24 frames are counted from here.
    const int completedAt = Frame();
    EXPECT_TRUE(OrderTracker::IsLevelEnd());
    EXPECT_FALSE(OrderTracker::IsBusReady());
    // The completed order stays active.
    EXPECT_EQ(OrderTracker::ActiveOrder()->Color, StackColor::Red);

    // 23 frames are 2875 ms, just short of the wait. The next frame reaches 3000 ms and must bring
    // the event.
    Frames(FramesToWin - 1);
    EXPECT_TRUE(levelEnds.empty());
    Frames(1);
    ASSERT_EQ(levelEnds.size(), 1u);
    EXPECT_TRUE(levelEnds[0].isWin);
    EXPECT_FALSE(levelEnds[0].isTimeUp);
    EXPECT_EQ(levelEnds[0].frame, completedAt + FramesToWin);
    EXPECT_EQ(changes, 0);
    // With every order completed there is no next one: one error, the active order kept.
    OrderTracker::ChangeActiveOrder();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(OrderTrackerTest, SecondWinConditionStartsNoSecondWaitAndFalseStartsNone) {
    OrderTracker::SetOrders(threeOrders);
    OrderTracker::WinCondition(false);
    EXPECT_FALSE(OrderTracker::IsLevelEnd());
    OrderTracker::WinCondition(true);
    // Puts the second call in the middle of the first wait. A second wait would end at frame 29,
    // well inside the 77 frames run in total, so its event would be seen.
    Frames(5);
    OrderTracker::WinCondition(true);
    Frames(FramesToWin * 3);
    ASSERT_EQ(levelEnds.size(), 1u);
    EXPECT_TRUE(levelEnds[0].isWin);
}

TEST_F(OrderTrackerTest, SetOrdersDuringTheWinWaitClearsTheFlagAndTheEarlierLoadsWinNeverComes) {
    OrderTracker::SetOrders(threeOrders);
    // Sets the bus flag, so the check after the second SetOrders can show that it is cleared along
    // with the level end flag.
    OrderTracker::BusArrivedAtDestination();
    OrderTracker::WinCondition(true);
    Frames(10);
    OrderTracker::SetOrders(threeOrders);
    EXPECT_FALSE(OrderTracker::IsLevelEnd());
    EXPECT_FALSE(OrderTracker::IsBusReady());
    // 10 of the 24 frames have passed, so the old win would be due in 14 more. 48 frames leave
    // ample room for it to show up.
    Frames(FramesToWin * 2);
    EXPECT_TRUE(levelEnds.empty()) << "the new load was ended by the win of the one before";
    // The new load still has its own one level end.
    OrderTracker::WinCondition(true);
    Frames(FramesToWin + 1);
    ASSERT_EQ(levelEnds.size(), 1u);
    EXPECT_TRUE(levelEnds[0].isWin);
}

TEST_F(OrderTrackerTest, ALevelLoadEndsAtMostOnce) {
    OrderTracker::SetOrders(threeOrders);
    // The result tells whether this call raised the event. The first argument is the win flag, the
    // second the time-up flag.
    EXPECT_TRUE(OrderTracker::RaiseLevelEnd(false, false));
    EXPECT_FALSE(OrderTracker::RaiseLevelEnd(true, false));
    // Asking for a win after the level has ended adds no event, even once a full wait has passed.
    OrderTracker::WinCondition(true);
    Frames(FramesToWin * 2);
    ASSERT_EQ(levelEnds.size(), 1u);
    EXPECT_FALSE(levelEnds[0].isWin);
    // A new set of orders is a new load and may end once again.
    OrderTracker::SetOrders(threeOrders);
    EXPECT_TRUE(OrderTracker::RaiseLevelEnd(true, false));
    EXPECT_EQ(levelEnds.size(), 2u);
}

TEST_F(OrderTrackerTest, TimeIsUpEndsAtOnceAsALossOnlyWhileNoLevelEndHasBegun) {
    OrderTracker::SetOrders(threeOrders);
    // No frame is stepped before the check, so the event must be raised within the call, unlike a
    // win, which waits.
    OrderTracker::TimeIsUp();
    ASSERT_EQ(levelEnds.size(), 1u);
    EXPECT_FALSE(levelEnds[0].isWin);
    EXPECT_TRUE(levelEnds[0].isTimeUp);
    OrderTracker::TimeIsUp();
    OrderTracker::WinCondition(true);
    Frames(FramesToWin * 2);
    EXPECT_EQ(levelEnds.size(), 1u);
}

TEST_F(OrderTrackerTest, ActiveOrderIsAFreshCopySoCountsBelowZeroNeverReachTheLevelData) {
    // Before the first SetOrders there is no active order, so callers have to expect null.
    EXPECT_EQ(OrderTracker::ActiveOrder(), nullptr);
    OrderTracker::SetOrders(threeOrders);
    // Refers to the live active order and not to a snapshot, so the reductions below are visible
    // through it.
    auto first = OrderTracker::ActiveOrder();
    for (int i = 0; i < 4; ++i) {
        OrderTracker::ReduceOrderCount();
    }
    // 3 - 4 = -1: the count is not held at zero. The list in the tracker and the test's own orders
    // keep their 3.
    EXPECT_EQ(first->OrderCount, -1);
    EXPECT_EQ(OrderTracker::Orders()[0].OrderCount, 3);
    EXPECT_EQ(threeOrders[0].OrderCount, 3);

    OrderTracker::LastStackDelivered();
    // Completing an order does not move on to the next one. This separate call does, here from Red
    // to Blue.
    OrderTracker::ChangeActiveOrder();
    auto second = OrderTracker::ActiveOrder();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Color, StackColor::Blue);
    EXPECT_EQ(second->OrderCount, 3);

    // A replay starts again from the level's counts.
    OrderTracker::SetOrders(threeOrders);
    EXPECT_EQ(OrderTracker::ActiveOrder()->Color, StackColor::Red);
    EXPECT_EQ(OrderTracker::ActiveOrder()->OrderCount, 3);
}

TEST_F(OrderTrackerTest, EmptyOrderListIsOneErrorAndLeavesTheTrackerAsItWas) {
    OrderTracker::SetOrders(threeOrders);
    OrderTracker::BusArrivedAtDestination();
    // Bus flag, level end flag and active order are all set by now, so a partial reset by the
    // empty list would show in one of the checks below.
    OrderTracker::WinCondition(true);
    const auto active = OrderTracker::ActiveOrder();
    int setCalls = 0;
    OrderTracker::OrdersSet().Add([&] { ++setCalls; });
    // An empty list is refused before anything changes, and OrdersSet handlers are not told.
    OrderTracker::SetOrders({});
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(setCalls, 0);
    EXPECT_EQ(OrderTracker::Orders().size(), 3u);
    // Compares the pointers: the same order object must still be active, not an equal new one.
    EXPECT_EQ(OrderTracker::ActiveOrder(), active);
    EXPECT_TRUE(OrderTracker::IsBusReady());
    EXPECT_TRUE(OrderTracker::IsLevelEnd());
}

TEST_F(OrderTrackerTest, StateBelongsToItsApplication) {
    OrderTracker::SetOrders(threeOrders);
    {
        // Becomes the current application while it lives, and the tracker's static calls then use
        // its own empty state. When the block ends, the fixture's application is current again
        // with its three orders.
        engine::Application other(&clock);
        EXPECT_TRUE(OrderTracker::Orders().empty());
        EXPECT_EQ(OrderTracker::ActiveOrder(), nullptr);
    }
    EXPECT_EQ(OrderTracker::Orders().size(), 3u);
}

TEST_F(OrderTrackerTest, CounterTextCountsDownAsOrdersCompleteAndResetsOnRestart) {
    auto* object = engine::GameObject::CreateUI("OrderText");
    auto* text = object->AddComponent<engine::Text>();
    // In place before SetOrders, so the first text recorded already comes from an OrdersSet call.
    object->AddComponent<OrderTextController>();
    std::vector<std::string> shown;
    OrderTracker::SetOrders(threeOrders);
    // Read straight after each call with no frame in between, so the text has to change within the
    // call itself.
    shown.push_back(text->text());
    for (int i = 0; i < 3; ++i) {
        OrderTracker::LastStackDelivered();
        shown.push_back(text->text());
    }
    OrderTracker::SetOrders(threeOrders);
    shown.push_back(text->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Remaining Customer : 3", "Remaining Customer : 2",
                                               "Remaining Customer : 1", "Remaining Customer : 0",
                                               "Remaining Customer : 3"}));
    // Four completions from a count of 3 give 3 - 4 = -1. The counter goes below zero and is not
    // clamped.
    OrderTracker::LastStackDelivered();
    OrderTracker::LastStackDelivered();
    OrderTracker::LastStackDelivered();
    OrderTracker::LastStackDelivered();
    EXPECT_EQ(text->text(), "Remaining Customer : -1");

    // Disabled, it leaves both lists.
    object->SetActive(false);
    EXPECT_TRUE(OrderTracker::OrdersSet().Empty());
    EXPECT_TRUE(OrderTracker::ActiveOrderCompleted().Empty());
    // A controller that was still listening would set the text back to 3 here.
    OrderTracker::SetOrders(threeOrders);
    EXPECT_EQ(text->text(), "Remaining Customer : -1");
}

} // namespace
