/*
 * Sets up the last touch step; its empty next key ends the chain, so completing it feeds nothing.
 */
#include "game/ui/tutorial/ThirdTouch.h"

ThirdTouch::ThirdTouch() : TouchTutorial({TutorialType::ThirdTouch, TrackType::ThirdTouch, 3, 6, {}}) {}

std::unique_ptr<BaseTutorial> ThirdTouch::Create(::Tutorial& tutorial) const {
    auto step = std::make_unique<ThirdTouch>();
    step->InternalCreate(tutorial, std::string(TrackType::ThirdTouch));
    return step;
}
