#pragma once
// The deck as a scene object: one row of DeckSlots on the near side of the board.
namespace engine {
class GameObject;
}

class DeckController;

namespace content {

inline constexpr int DeckSlotCount = 5;
// The row's centre and the distance between two slots, in world units.
inline constexpr float DeckZ = -15.5f;
inline constexpr float DeckSlotSpacing = 2.2f;

// Builds the deck into the current scene. Built inactive, it is enabled later with
// gameObject().SetActive(true): enabling announces the deck (Events::DeckInitialized), so
// the game flow must have subscribed by then, and the event manager must be ready.
DeckController* BuildDeck(bool active);

} // namespace content
