/*
 * Sets up the first touch step, whose completion feeds the SecondTouch key; SecondTouch.h is
 * included for that key.
 */
#include "game/ui/tutorial/FirsTouch.h"
#include "game/ui/tutorial/SecondTouch.h"

FirsTouch::FirsTouch()
    : TouchTutorial({TutorialType::FirstTouch, TrackType::FirstTouch, 3, 4, TrackType::SecondTouch}) {}

std::unique_ptr<BaseTutorial> FirsTouch::Create(::Tutorial& tutorial) const {
    auto step = std::make_unique<FirsTouch>();
    step->InternalCreate(tutorial, std::string(TrackType::FirstTouch));
    return step;
}
