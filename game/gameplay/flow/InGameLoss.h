#pragma once
// The loss rule's questions about the board, the deck and the customer.
#include "engine/math/Vector2.h"
#include "game/gameplay/stacks/StackColor.h"

#include <string>
#include <utility>
#include <vector>

class BasicNode;
class DeckController;

namespace InGameLoss {

// The level's nodes in the grid's order, keyed by (row, column).
using Nodes = std::vector<std::pair<engine::Vector2, BasicNode*>>;

// Whether the active colour c can still be served: on top of a pile or in the deck.
bool HasWayOut(StackColor c, const Nodes& nodes, DeckController* deck);
// Whether a tap on the node would send its pile's top stack: judged from the board, the deck
// and the customer only. Never without a deck.
bool WouldSend(const BasicNode& node, DeckController* deck);
bool AnyPileWouldSend(const Nodes& nodes, DeckController* deck);
// The warning for a level that stopped answering: the order, the customer, the deck and how
// many piles still hold stacks.
std::string StoppedAnswering(int level, const Nodes& nodes, DeckController& deck);

} // namespace InGameLoss
