#pragma once
// What the three touch steps share: fed under its key, the step points the tutorial overlay
// (a circular hole of 500 reference pixels and a tapping hand) at the top stack of the pile
// on its cell, seen through the main camera, and waits for Events.TutorialCompleted with its
// type; then it hides the overlay, saves itself as Completed, feeds the next step's key
// (so the next step shows before this one completes) and completes. A cell without a pile,
// or no main camera, is logged as an error and the step does not start.
#include "game/ui/tutorial/BaseTutorial.h"

#include <string_view>

namespace Events {
struct TutorialCompleted;
}

class TouchTutorial : public BaseTutorial {
  public:
    struct Step {
        TutorialType type;
        std::string_view key;
        int row;
        int column;
        // Empty for the last step.
        std::string_view nextKey;
    };

    void OnTrackTriggered(const TrackArgs& args) override;
    void OnGoing() override;
    void OnTutorialComplete(const Events::TutorialCompleted& tutorialCompleted);
    void BaseComplete();

    const Step& step() const { return _step; }

  protected:
    explicit TouchTutorial(Step step) : _step(step) {}

    TrackArgs _args;

  private:
    Step _step;
};
