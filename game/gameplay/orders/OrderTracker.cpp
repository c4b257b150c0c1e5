/*
 * Moves a level through its orders and announces the steps to the callback lists. SetOrders starts
 * the level; ReduceOrderCount then lowers a copy of the active order, LastStackDelivered advances
 * the index and ChangeActiveOrder activates the order found there. The level ends through
 * WinCondition after a wait or through TimeIsUp at once, and both meet in RaiseLevelEnd, which
 * sends at most one event per load. All of it works on one TrackerState kept per application.
 */
#include "game/gameplay/orders/OrderTracker.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/level/LevelLiveness.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int WinDelayMs = 3000;

struct TrackerState {
    std::vector<Order> _orders;
    std::int32_t _index = 0;
    std::shared_ptr<Order> _activeOrder;
    bool isBusReady = false;
    bool isLevelEndOpen = false;
    bool isLevelEndRaised = false;
    // Advanced by every SetOrders, so a win wait knows whether its level is still played.
    unsigned loads = 0;
    engine::Event<> ActiveOrderChanged;
    engine::Event<BanknoteStack*> BankNoteStackDelivered;
    engine::Event<StackController*> stackDelivered;
    engine::Event<> ActiveOrderCompleted;
    engine::Event<> OrdersSet;
    engine::Event<> BusArrived;
    engine::Event<> TransferEnded;
};

TrackerState& State() {
    return engine::AppState<TrackerState>();
}

engine::Task<void> RaiseWinLater() {
    const LevelActivity waiting;
    // The load number is remembered before waiting. If the wait starts at load 4 and SetOrders
    // makes it 5 meanwhile, the numbers differ and no win is raised for the newer level.
    const unsigned load = State().loads;
    co_await engine::Delay(WinDelayMs);
    if (load == State().loads) {
        OrderTracker::RaiseLevelEnd(true, false);
    }
}

} // namespace

void OrderTracker::SetOrders(const std::vector<Order>& orders) {
    if (orders.empty()) {
        engine::Log::Error("OrderTracker: SetOrders was given no orders; a level needs at least one, and the "
                           "orders are left as they were");
        return;
    }
    TrackerState& state = State();
    state._orders = orders;
    state._index = 0;
    state._activeOrder = std::make_shared<Order>(state._orders[0]);
    // Handlers already see the new orders and the new active order, but still the previous level's
    // flags and load number.
    state.OrdersSet.Raise();
    // After the handlers: the first customer's arrival always comes later, as it walks in.
    state.isBusReady = false;
    state.isLevelEndOpen = false;
    state.isLevelEndRaised = false;
    ++state.loads;
}

void OrderTracker::ChangeActiveOrder() {
    TrackerState& state = State();
    // The index equals the number of completed orders, so after the last of 3 it is 3, one past
    // the end, and is refused here.
    if (state._index < 0 || static_cast<std::size_t>(state._index) >= state._orders.size()) {
        engine::Log::Error("OrderTracker: ChangeActiveOrder with " + std::to_string(state._index) +
                           " orders completed of " + std::to_string(state._orders.size()) +
                           "; there is no next order, and the active order is kept");
        return;
    }
    // A fresh object leaves pointers handed out earlier by ActiveOrder on the earlier order, and
    // lowering its count leaves the stored list as it was.
    state._activeOrder = std::make_shared<Order>(state._orders[static_cast<std::size_t>(state._index)]);
    state.ActiveOrderChanged.Raise();
}

void OrderTracker::ReduceOrderCount() {
    TrackerState& state = State();
    if (!state._activeOrder) {
        engine::Log::Error("OrderTracker: ReduceOrderCount before any orders were set");
        return;
    }
    --state._activeOrder->OrderCount;
}

void OrderTracker::LastStackDelivered() {
    TrackerState& state = State();
    // Advanced before the raise, so a handler that calls ChangeActiveOrder gets the next order,
    // not the completed one.
    ++state._index;
    state.ActiveOrderCompleted.Raise();
}

void OrderTracker::DeliverStack(BanknoteStack* banknoteStack) {
    State().BankNoteStackDelivered.Raise(banknoteStack);
}

void OrderTracker::DeliverStack(StackController* stackController) {
    State().stackDelivered.Raise(stackController);
}

void OrderTracker::BusArrivedAtDestination() {
    TrackerState& state = State();
    state.isBusReady = true;
    state.BusArrived.Raise();
}

void OrderTracker::BusLeaved() {
    State().isBusReady = false;
}

void OrderTracker::WinCondition(bool isLevelEnd) {
    TrackerState& state = State();
    if (!isLevelEnd || state.isLevelEndOpen) {
        return;
    }
    // Set before the wait, so later calls start no second one and TimeIsUp can no longer turn the
    // win into a loss.
    state.isLevelEndOpen = true;
    RaiseWinLater().Forget();
}

void OrderTracker::TimeIsUp() {
    TrackerState& state = State();
    if (state.isLevelEndOpen) {
        return;
    }
    state.isLevelEndOpen = true;
    RaiseLevelEnd(false, true);
}

bool OrderTracker::RaiseLevelEnd(bool isWin, bool isTimeUp) {
    TrackerState& state = State();
    if (state.isLevelEndRaised) {
        return false;
    }
    GameInstaller* installer = GameInstaller::Instance();
    // Returns before the flag is set, so the level end can still be raised by a later call.
    if (!installer) {
        engine::Log::Error("OrderTracker: no GameInstaller to raise the level end through");
        return false;
    }
    // Set before the event goes out: a handler that calls RaiseLevelEnd again gets false instead
    // of a second event.
    state.isLevelEndRaised = true;
    installer->SystemLocator().EventManager()->Trigger(Events::LevelEndEvent(isWin, isTimeUp));
    return true;
}

bool OrderTracker::IsLevelEndRaised() {
    return State().isLevelEndRaised;
}

void OrderTracker::StackTransferEnded() {
    State().TransferEnded.Raise();
}

std::shared_ptr<const Order> OrderTracker::ActiveOrder() {
    return State()._activeOrder;
}
const std::vector<Order>& OrderTracker::Orders() {
    return State()._orders;
}
bool OrderTracker::IsBusReady() {
    return State().isBusReady;
}
bool OrderTracker::IsLevelEnd() {
    return State().isLevelEndOpen;
}

engine::Event<>& OrderTracker::ActiveOrderChanged() {
    return State().ActiveOrderChanged;
}
engine::Event<BanknoteStack*>& OrderTracker::BankNoteStackDelivered() {
    return State().BankNoteStackDelivered;
}
engine::Event<StackController*>& OrderTracker::stackDelivered() {
    return State().stackDelivered;
}
engine::Event<>& OrderTracker::ActiveOrderCompleted() {
    return State().ActiveOrderCompleted;
}
engine::Event<>& OrderTracker::OrdersSet() {
    return State().OrdersSet;
}
engine::Event<>& OrderTracker::BusArrived() {
    return State().BusArrived;
}
engine::Event<>& OrderTracker::TransferEnded() {
    return State().TransferEnded;
}
