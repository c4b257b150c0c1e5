/*
 * Lets a deck slot judge its own stack and give it up when the active order wants its colour.
 * Count, colour and movement are read through StackController(), which may yield null, while the
 * order and the customer's readiness come from OrderTracker. CheckGoal runs LocalCheck twice, and
 * a LocalCheck that passes ends in OrderTracker::DeliverStack.
 */
#include "game/gameplay/deck/DeckSlot.h"

#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/level/LevelLiveness.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/stacks/StackController.h"

namespace {

::StackColor ActiveColor() {
    const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
    return order ? order->Color : ::StackColor::Default;
}

} // namespace

::StackController* DeckSlot::StackController() {
    if (!_stackController) {
        _stackController = GetComponent<::StackController>();
    }
    return _stackController;
}

bool DeckSlot::IsEmpty() {
    const ::StackController* stack = StackController();
    // Without a stack component the slot counts as not empty, so it is not picked as a free one.
    return stack && stack->Count() == 0 && !stack->IsTransfering;
}

::StackColor DeckSlot::Color() {
    const ::StackController* stack = StackController();
    return !stack || stack->Count() == 0 ? ::StackColor::Default : stack->StackColor();
}

void DeckSlot::Initialize(DeckController* deckController) {
    _deckController = deckController;
    OrderChanged();
    const auto handler = engine::Delegate<void()>::Bind<&DeckSlot::OrderChanged>(this);
    OrderTracker::ActiveOrderChanged().Add(handler);
    OrderTracker::OrdersSet().Add(handler);
}

void DeckSlot::OrderChanged() {
    if (const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder()) {
        _order = *order;
    }
}

void DeckSlot::TransferCharacterToBus() {
    OrderTracker::DeliverStack(StackController());
}

engine::Task<void> DeckSlot::CheckGoal() {
    // Lives in the coroutine's frame until the second check is done, so its scope covers the whole
    // delay.
    const LevelActivity waiting;
    LocalCheck();
    co_await engine::Delay(GoalCheckDelayMs);
    LocalCheck();
}

void DeckSlot::LocalCheck() {
    const ::StackController* stack = StackController();
    // An empty slot and a missing order both read as Default, so without this return they would
    // compare equal below.
    if (!stack || stack->Count() == 0 || stack->IsTransfering) {
        return;
    }
    if (Color() == ActiveColor() && OrderTracker::IsBusReady()) {
        TransferCharacterToBus();
    }
}

void DeckSlot::Clear() {
    if (::StackController* stack = StackController()) {
        stack->Clear();
    }
}
