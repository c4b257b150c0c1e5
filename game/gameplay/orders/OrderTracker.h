#pragma once
// The level's order service: the orders in queue order, the active order, whether the front
// customer is ready and whether the level end has begun, seven callback lists and the one
// level end of each level load.
// Static API; the state belongs to the current engine::Application, so two applications
// (two tests) never share it. Main thread only.
//
// Callback lists call their handlers in the order added; Remove takes away the most recent
// occurrence. A handler that throws stops its list, and the exception reaches the caller of
// the tracker operation that raised it.
#include "engine/core/Event.h"
#include "game/gameplay/orders/Order.h"

#include <memory>
#include <vector>

class BanknoteStack;
class StackController;

class OrderTracker {
  public:
    // A new level: keeps a copy of the list, makes its first order active (a copy of it),
    // raises OrdersSet, then clears IsBusReady and IsLevelEnd. An empty list is one error
    // and changes nothing.
    static void SetOrders(const std::vector<Order>& orders);
    // Makes a copy of the order at the count of completed orders active; raises ActiveOrderChanged.
    static void ChangeActiveOrder();
    // Lowers the active order's count by one; it may go below zero.
    static void ReduceOrderCount();
    // One more order completed; raises ActiveOrderCompleted. The completed order stays
    // active until the next ChangeActiveOrder or SetOrders.
    static void LastStackDelivered();
    static void DeliverStack(BanknoteStack* banknoteStack);
    static void DeliverStack(StackController* stackController);
    // Sets IsBusReady, then raises BusArrived.
    static void BusArrivedAtDestination();
    static void BusLeaved();
    // With true, and once per level: begins the level end and, 3000 ms of game time later,
    // raises Events::LevelEndEvent (win). A wait overtaken by SetOrders raises nothing: the
    // win belongs to a level that is no longer played.
    static void WinCondition(bool isLevelEnd);
    // Ends the level as lost by time at once, unless the level end has begun.
    static void TimeIsUp();
    // Raises Events::LevelEndEvent unless one was raised since the last SetOrders: a level
    // load ends at most once. False when it raised nothing.
    static bool RaiseLevelEnd(bool isWin, bool isTimeUp);
    // Whether a level end was raised since the last SetOrders.
    static bool IsLevelEndRaised();
    // A transfer into the front customer ended without completing its order (raises
    // TransferEnded), so what waits in the deck can be offered again.
    static void StackTransferEnded();

    // Null before the first SetOrders. A new object each time an order becomes active.
    static std::shared_ptr<const Order> ActiveOrder();
    static const std::vector<Order>& Orders();
    static bool IsBusReady();
    static bool IsLevelEnd();

    static engine::Event<>& ActiveOrderChanged();
    static engine::Event<BanknoteStack*>& BankNoteStackDelivered();
    static engine::Event<StackController*>& stackDelivered();
    static engine::Event<>& ActiveOrderCompleted();
    static engine::Event<>& OrdersSet();
    static engine::Event<>& BusArrived();
    static engine::Event<>& TransferEnded();
};
