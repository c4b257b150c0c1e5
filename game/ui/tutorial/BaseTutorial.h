#pragma once
// The base of every tutorial step: a listener of the tracking service under the step's key.
// A step is made for one record (Create, then InternalCreate registers it while the record
// is active and Waiting); when its key is fed it runs, and when the game announces the
// right tap (Events.TutorialCompleted) it completes. The steps send Tutorial_Started and
// Tutorial_Completed, step number 0. The record is kept by pointer and must outlive the step.
#include "game/framework/tracking/ITrackListener.h"
#include "game/ui/tutorial/Tutorial.h"

#include <functional>
#include <memory>
#include <string>

class BaseTutorial : public ITrackListener {
  public:
    using TutorialStateChanged = std::function<void(const ::Tutorial&)>;

    ::Tutorial* Tutorial = nullptr;
    // Run by OnProgressChanged when set.
    std::function<void(BaseTutorial&, TutorialState)> tutorialStateChanged;

    void OnTrackTriggered(const TrackArgs& args) override = 0;
    virtual void OnGoing();
    virtual void OnCompleted();
    virtual void SetState(TutorialState state);
    virtual void CheckProgress();
    virtual std::unique_ptr<BaseTutorial> Create(::Tutorial& tutorial) const = 0;

    void InternalCreate(::Tutorial& tutorial, std::string trackType);
    void OnProgressChanged();

    const std::string& trackType() const { return _trackType; }

  protected:
    std::string _trackType;
};
