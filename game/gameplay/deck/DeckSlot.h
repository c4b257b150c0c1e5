#pragma once
// One slot of the deck. Its stack is a component on the slot's own object, found on first
// use; it is never taken from or returned to a pool. A slot whose stack has IsTransfering
// set is receiving a pile's stack or handing its money to the customer.
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/gameplay/orders/Order.h"
#include "game/gameplay/stacks/StackColor.h"

class DeckController;
class StackController;

class DeckSlot : public engine::Component {
  public:
    static constexpr int GoalCheckDelayMs = 1200;

    ::StackController* StackController();
    // Holds nothing and is not receiving: a slot with a single banknote still flying in is
    // not chosen again, so two stacks never land in one slot.
    bool IsEmpty();
    // Default for a slot that holds nothing, else its stack's colour.
    ::StackColor Color();

    // Keeps the deck and follows the active order from now on.
    void Initialize(DeckController* deckController);
    void OrderChanged();
    // Offers the slot's stack to the front customer.
    void TransferCharacterToBus();
    // LocalCheck now and again GoalCheckDelayMs later; started, not awaited.
    engine::Task<void> CheckGoal();
    // Hands the stack over when it holds the active colour, is not moving and the customer
    // is ready.
    void LocalCheck();
    // Every banknote back to its pool; the stack's IsTransfering drops.
    void Clear();

  private:
    ::StackController* _stackController = nullptr;
    Order _order;
    DeckController* _deckController = nullptr;
};
