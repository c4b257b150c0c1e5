/*
 * Decides where the top stack of a board pile goes: to the waiting customer when its colour
 * matches the active order, otherwise into the first empty deck slot, otherwise nowhere. After
 * each attempt, and whenever a customer arrives or a transfer ends, it hands matching deck stacks
 * to the customer and then tests whether the deck is full. Restart and next-level events empty the
 * slots.
 */
#include "game/gameplay/deck/DeckController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"

namespace {

EventManager& Bus() {
    return *GameInstaller::Instance()->SystemLocator().EventManager();
}

} // namespace

void DeckController::OnEnable() {
    InitializeDeck();
    const auto clear = engine::Delegate<void()>::Bind<&DeckController::ClearData>(this);
    Bus().Subscribe<Events::RestartLevelButton>(clear);
    Bus().Subscribe<Events::NextLevelButton>(clear);
    OrderTracker::BusArrived().Add(engine::Delegate<void()>::Bind<&DeckController::CheckOrder>(this));
    OrderTracker::TransferEnded().Add(
        engine::Delegate<void()>::Bind<&DeckController::CheckIsThereAnySameColor>(this));
}

void DeckController::OnDisable() {
    const auto clear = engine::Delegate<void()>::Bind<&DeckController::ClearData>(this);
    Bus().Unsubscribe<Events::RestartLevelButton>(clear);
    Bus().Unsubscribe<Events::NextLevelButton>(clear);
    OrderTracker::BusArrived().Remove(engine::Delegate<void()>::Bind<&DeckController::CheckOrder>(this));
    OrderTracker::TransferEnded().Remove(
        engine::Delegate<void()>::Bind<&DeckController::CheckIsThereAnySameColor>(this));
}

void DeckController::InitializeDeck() {
    for (DeckSlot* slot : deckSlots) {
        slot->Initialize(this);
    }
    // Raised after the loop, so listeners receive a deck whose slots already know their
    // controller.
    Bus().Trigger(Events::DeckInitialized(this));
}

void DeckController::TryAddBankNoteToDeck(BanknoteStack& banknoteStack,
                                          engine::Delegate<void()> onCharacterAdded,
                                          engine::Delegate<void()> onCharacterNotAdded) {
    const StackColor color = banknoteStack.Color();
    const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
    if (order && color == order->Color && order->OrderCount >= 1 && OrderTracker::IsBusReady()) {
        banknoteStack.SendTopStackToBus();
        if (onCharacterAdded) {
            onCharacterAdded();
        }
        CheckIsThereAnySameColor();
        return;
    }
    for (DeckSlot* slot : deckSlots) {
        if (slot->IsEmpty()) {
            // Started but not awaited, so the callback and the check below do not wait for the
            // move to finish.
            banknoteStack.StartMoveStack(*slot).Forget();
            if (onCharacterAdded) {
                onCharacterAdded();
            }
            CheckIsThereAnySameColor();
            return;
        }
    }
    if (onCharacterNotAdded) {
        onCharacterNotAdded();
    }
    // A refused stack still triggers the check, which is how an attempt on a full deck can raise
    // DeckIsFull.
    CheckIsThereAnySameColor();
}

void DeckController::CheckIsThereAnySameColor() {
    const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
    if (order) {
        // Read once: the customer lowers the count while the walk goes on.
        const int limit = order->OrderCount;
        // Counts stacks handed over, not banknotes. With an order count of 2 and three matching
        // slots, the loop stops after the second. Readiness is asked again for each slot because a
        // hand-over may change it.
        int handed = 0;
        for (DeckSlot* slot : deckSlots) {
            if (slot->IsEmpty() || slot->Color() != order->Color || slot->StackController()->IsTransfering ||
                !OrderTracker::IsBusReady()) {
                continue;
            }
            slot->TransferCharacterToBus();
            if (++handed == limit) {
                break;
            }
        }
    }
    CheckLoseCondition();
}

// While _isLevelEndOpen is false, every check of a full deck raises the event again, so listeners
// must cope with repeats. A deck without slots also counts as full.
void DeckController::CheckLoseCondition() {
    int empty = 0;
    for (DeckSlot* slot : deckSlots) {
        if (slot->IsEmpty()) {
            ++empty;
        }
    }
    if (empty == 0 && !_isLevelEndOpen) {
        Bus().Trigger(Events::DeckIsFull());
    }
}

// Tells whether some slot holds the active order's colour, not whether the deck is full; without
// an active order it is false.
bool DeckController::CheckFullDeck() {
    const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
    if (!order) {
        return false;
    }
    for (DeckSlot* slot : deckSlots) {
        if (!slot->IsEmpty() && slot->Color() == order->Color) {
            return true;
        }
    }
    return false;
}

// Stacks passed over while no customer was ready get their chance on this arrival.
void DeckController::CheckOrder() {
    CheckIsThereAnySameColor();
}

void DeckController::ClearData() {
    _isLevelEndOpen = false;
    for (DeckSlot* slot : deckSlots) {
        slot->Clear();
    }
}
