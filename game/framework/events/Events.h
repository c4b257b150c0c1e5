#pragma once
// The core game events. Events is a container of event types that each owning system
// reopens in its own header (grid, level, tutorial and floating-text events live there).
// Every event is made by its raiser, passed to Trigger and not kept by the bus.
#include "game/framework/events/IEvent.h"

class DeckController;
class BanknoteStack;

namespace Events {

struct OnGameReadyToStart : IEvent {};

struct OnGameStart : IEvent {};

struct DeckInitialized : IEvent {
    explicit DeckInitialized(::DeckController* deckController) : DeckController(deckController) {}
    ::DeckController* DeckController;
};

struct NextLevelButton : IEvent {};

struct RestartLevelButton : IEvent {};

struct OnLevelEnd : IEvent {};

struct LevelEndEvent : IEvent {
    LevelEndEvent(bool isWin, bool timeUp) : IsWin(isWin), isTimeUp(timeUp) {}
    bool IsWin;
    bool isTimeUp;
};

struct DeckIsFull : IEvent {};

struct AddCharacterFallSafe : IEvent {
    explicit AddCharacterFallSafe(::BanknoteStack* banknoteStack) : BanknoteStack(banknoteStack) {}
    ::BanknoteStack* BanknoteStack;
};

struct BlastIce : IEvent {};

} // namespace Events
