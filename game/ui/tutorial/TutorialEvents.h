#pragma once
// The tutorial system's part of Events.
#include "game/framework/data/TutorialTypes.h"
#include "game/framework/events/IEvent.h"

namespace Events {

struct TutorialCompleted : IEvent {
    explicit TutorialCompleted(::TutorialType tutorialType) : TutorialType(tutorialType) {}
    ::TutorialType TutorialType;
};

} // namespace Events
