/*
 * Answers whether a level can still go on and words the warning for when it cannot. HasWayOut
 * looks for a colour on top of the piles and in the deck, WouldSend judges a tap on one node, and
 * AnyPileWouldSend repeats that over the board until one says yes. InGameController uses the first
 * for the full-deck loss and the last for a level that has settled.
 */
#include "game/gameplay/flow/InGameLoss.h"

#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackColorName.h"
#include "game/gameplay/stacks/StackController.h"

#include <memory>

namespace InGameLoss {

bool HasWayOut(StackColor c, const Nodes& nodes, DeckController* deck) {
    for (const auto& [key, node] : nodes) {
        if (node->IsEmpty()) {
            continue;
        }
        const BanknoteStack* pile = node->GetBanknote();
        // Only the top stack counts; the colour lying deeper in a pile is no way out yet. The
        // count is tested first, so TopStack is not asked of a pile without stacks.
        if (pile->StackCount() > 0 && pile->TopStack()->StackColor() == c) {
            return true;
        }
    }
    // CheckFullDeck tells whether a slot holds the active colour, not whether the deck is full. It
    // takes no colour, so c must be the active order's for both halves to agree.
    return deck && deck->CheckFullDeck();
}

bool WouldSend(const BasicNode& node, DeckController* deck) {
    const BanknoteStack* pile = node.GetBanknote();
    if (!deck || node.IsIce() || !pile || pile->StackCount() == 0 || pile->OnTransfer ||
        pile->TopStack()->IsEmpty()) {
        return false;
    }
    const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
    // Failing here is no refusal yet: with an OrderCount of 0 the pile can still go to an empty
    // slot below.
    if (order && pile->Color() == order->Color && order->OrderCount >= 1 && OrderTracker::IsBusReady()) {
        return true;
    }
    for (DeckSlot* slot : deck->deckSlots) {
        if (slot->IsEmpty()) {
            return true;
        }
    }
    return false;
}

bool AnyPileWouldSend(const Nodes& nodes, DeckController* deck) {
    for (const auto& [key, node] : nodes) {
        if (WouldSend(*node, deck)) {
            return true;
        }
    }
    return false;
}

std::string StoppedAnswering(int level, const Nodes& nodes, DeckController& deck) {
    const std::shared_ptr<const Order> order = OrderTracker::ActiveOrder();
    std::string slots;
    for (DeckSlot* slot : deck.deckSlots) {
        // A slot still receiving its first banknote is not empty but has no colour of its own, so
        // it is listed under Default's name.
        slots += (slots.empty() ? "" : ", ") +
                 (slot->IsEmpty() ? std::string("empty") : StackColorName(slot->Color()));
    }
    int piles = 0;
    for (const auto& [key, node] : nodes) {
        piles += node->GetBanknote() && node->GetBanknote()->StackCount() > 0 ? 1 : 0;
    }
    return "Level " + std::to_string(level) +
           " stopped answering: settled, no pile would send; the order of " +
           (order ? StackColorName(order->Color) : std::string("none")) + " wants " +
           (order ? std::to_string(order->OrderCount) : std::string("0")) + ", customer " +
           (OrderTracker::IsBusReady() ? "ready" : "not ready") + ", deck [" + slots + "], " +
           std::to_string(piles) + " piles with stacks; it ends as a loss";
}

} // namespace InGameLoss
