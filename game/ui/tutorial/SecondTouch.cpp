/*
 * Sets up the middle touch step, started by the key the first step feeds and feeding the
 * ThirdTouch key when it completes.
 */
#include "game/ui/tutorial/SecondTouch.h"
#include "game/ui/tutorial/ThirdTouch.h"

SecondTouch::SecondTouch()
    : TouchTutorial({TutorialType::SecondTouch, TrackType::SecondTouch, 4, 5, TrackType::ThirdTouch}) {}

std::unique_ptr<BaseTutorial> SecondTouch::Create(::Tutorial& tutorial) const {
    auto step = std::make_unique<SecondTouch>();
    step->InternalCreate(tutorial, std::string(TrackType::SecondTouch));
    return step;
}
