#pragma once
// The level system's part of Events.
#include "game/framework/events/IEvent.h"

namespace Events {

// Passed by copy, unlike the other events.
struct OnLevelLoaded : IEvent {
    explicit OnLevelLoaded(int levelIndex) : LevelIndex(levelIndex) {}
    int LevelIndex;
};

} // namespace Events
