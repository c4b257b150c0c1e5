/*
 * Writes a step's state into its record and notifies tutorialStateChanged, with OnGoing and
 * OnCompleted adding the analytics events. InternalCreate must run first, since the other methods
 * work on the record pointer it sets.
 */
#include "game/ui/tutorial/BaseTutorial.h"

#include "game/framework/analytics/AnalyticEvents.h"
#include "game/framework/analytics/AnalyticsManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/tracking/TrackingService.h"

#include <utility>

namespace {
AnalyticsManager& Analytics() {
    return *GameInstaller::Instance()->SystemLocator().AnalyticsManager();
}
} // namespace

void BaseTutorial::OnGoing() {
    SetState(TutorialState::Ongoing);
    Analytics().SendEvent(AnalyticEvents::Tutorial_Started(0));
}

void BaseTutorial::OnCompleted() {
    SetState(TutorialState::Completed);
    TrackingService::UnTrack(_trackType, this);
    Analytics().SendEvent(AnalyticEvents::Tutorial_Completed(0));
}

void BaseTutorial::SetState(TutorialState state) {
    Tutorial->state = state;
    OnProgressChanged();
}

// The call is virtual, so a derived step's own OnGoing runs from here.
void BaseTutorial::CheckProgress() {
    OnGoing();
}

void BaseTutorial::InternalCreate(::Tutorial& tutorial, std::string trackType) {
    Tutorial = &tutorial;
    _trackType = std::move(trackType);
    // A record that is inactive, Ongoing or Completed is still bound to the step but not tracked,
    // so feeding the key does not start it again.
    if (tutorial.isActive && tutorial.state == TutorialState::Waiting) {
        TrackingService::Track(_trackType, this);
    }
}

void BaseTutorial::OnProgressChanged() {
    if (tutorialStateChanged) {
        tutorialStateChanged(*this, Tutorial->state);
    }
}
