#pragma once
// The deck: a fixed row of slots where stacks wait that cannot go to the customer at once.
// "First" always means first in deckSlots. Every accepted tap ends in TryAddBankNoteToDeck;
// after every decision, whenever a customer arrives and whenever a transfer into the
// customer ends without completing its order, the deck hands the slots of the active colour
// to the ready customer and raises Events::DeckIsFull when no slot is empty.
//
// Enable it only once the event manager is ready and the game flow has subscribed to
// Events::DeckInitialized: enabling initialises the slots and announces the deck.
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

#include <vector>

class BanknoteStack;
class DeckSlot;

class DeckController : public engine::Component {
  public:
    // Set by the scene builder, in their fixed order.
    std::vector<DeckSlot*> deckSlots;

    // For a tapped pile whose top stack holds money and is not moving: straight to the
    // ready customer when it is the active colour and the order still wants stacks, else
    // into the first empty slot; onCharacterAdded runs when it was sent, onCharacterNotAdded
    // when no slot was empty. Either may be empty. Then the hand-over walk runs.
    void TryAddBankNoteToDeck(BanknoteStack& banknoteStack, engine::Delegate<void()> onCharacterAdded,
                              engine::Delegate<void()> onCharacterNotAdded);
    // Hands the slots of the active colour to the ready customer, at most the active
    // OrderCount of them (no limit when it is 0 or less), then CheckLoseCondition.
    void CheckIsThereAnySameColor();
    // Raises Events::DeckIsFull when no slot is empty.
    void CheckLoseCondition();
    // Whether some slot holds the active colour (also one that is handing over); it does
    // not test fullness.
    bool CheckFullDeck();
    // The customer-arrival handler.
    void CheckOrder();
    // Empties every slot (level restart and next level).
    void ClearData();
    // Initialises the slots, then triggers Events::DeckInitialized with this deck.
    void InitializeDeck();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Never set: it never holds back the full-deck event.
    bool _isLevelEndOpen = false;
};
