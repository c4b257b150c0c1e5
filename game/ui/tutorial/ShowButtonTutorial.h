#pragma once
// A step that points at a button (record type StartButton, key "ShowButtonTutorial"): its
// trigger's first argument is the button's rect transform; it shows the overlay with a
// square hole the button's size at the button and completes on Events.TutorialCompleted
// with StartButton, saving nothing and feeding nothing. The game makes no such step.
#include "game/ui/tutorial/BaseTutorial.h"

#include <string_view>

namespace engine {
class RectTransform;
}
namespace Events {
struct TutorialCompleted;
}

namespace TrackType {
inline constexpr std::string_view ShowButtonTutorial = "ShowButtonTutorial";
} // namespace TrackType

class ShowButtonTutorial : public BaseTutorial {
  public:
    // A trigger without a rect transform first is logged as an error and ignored.
    void OnTrackTriggered(const TrackArgs& args) override;
    void OnGoing() override;
    std::unique_ptr<BaseTutorial> Create(::Tutorial& tutorial) const override;
    void OnTutorialComplete(const Events::TutorialCompleted& tutorialCompleted);
    void BaseComplete();

  private:
    TrackArgs _args;
    engine::RectTransform* _buttonTransform = nullptr;
};
