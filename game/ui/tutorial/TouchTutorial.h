#pragma once
// What the three touch steps share: fed under its key, the step points the tutorial overlay
// (a circular hole of 500 reference pixels and a tapping hand) at the top stack of the pile
// on its cell, seen through the main camera, and waits for Events.TutorialCompleted with its
// type; then it hides the overlay, saves itself as Completed, feeds the next step's key
// (so the next step shows before this one completes) and completes.
//
// A fed step shows only once that top stack is settled (not on its way anywhere), no screen
// that holds every press is open and the level's end has not begun; it looks again every
// frame. A step fed on a level other than the first, or whose pile has no stack when it is
// due, completes as if tapped (the game flow does the same for a running step whose pile
// loses its last stack). Without a main camera it logs a warning and does not start.
#include "engine/tasks/Task.h"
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

    static constexpr int TutorialLevel = 1;

    const Step& step() const { return _step; }

  protected:
    explicit TouchTutorial(Step step) : _step(step) {}

    TrackArgs _args;

  private:
    // Looks once a frame from the feed until the step shows or completes.
    engine::Task<void> Watch();
    // Shows the step when it is due; true while it must wait.
    bool TryShow();

    Step _step;
    bool _watching = false;
    bool _shown = false;
};
