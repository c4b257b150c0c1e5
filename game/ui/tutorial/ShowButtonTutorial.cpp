/*
 * Takes a step from a fed button transform to the overlay and back. OnTrackTriggered keeps the
 * button and calls CheckProgress, which reaches OnGoing here; that stops tracking, subscribes for
 * the completing event and shows the blocker before the base marks the record Ongoing.
 * BaseComplete undoes the subscription and the blocker before the base marks it Completed.
 */
#include "game/ui/tutorial/ShowButtonTutorial.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/tracking/TrackingService.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/ui/tutorial/TutorialEvents.h"
#include "game/ui/tutorial/TutorialUIData.h"

#include <memory>
#include <string>

namespace {
using CompletedHandler = engine::Delegate<void(const Events::TutorialCompleted&)>;
}

void ShowButtonTutorial::OnTrackTriggered(const TrackArgs& args) {
    // The pointer form of any_cast gives null instead of throwing when the argument holds another
    // type, and the type must match exactly. It yields a pointer to the stored pointer, so both
    // levels are checked.
    auto* const* button = args.empty() ? nullptr : std::any_cast<engine::RectTransform*>(&args[0]);
    if (!button || !*button) {
        engine::Log::Error("ShowButtonTutorial needs the button's rect transform as its first argument");
        return;
    }
    _buttonTransform = *button;
    _args = args;
    Tutorial->CurrentAmount = 1;
    CheckProgress();
    // CheckProgress has already notified listeners of Ongoing, so tutorialStateChanged runs a
    // second time here.
    OnProgressChanged();
}

void ShowButtonTutorial::OnGoing() {
    SystemLocator& locator = GameInstaller::Instance()->SystemLocator();
    TrackingService::UnTrack(TrackType::ShowButtonTutorial, this);
    locator.EventManager()->Subscribe<Events::TutorialCompleted>(
        CompletedHandler::Bind<&ShowButtonTutorial::OnTutorialComplete>(this));
    const engine::Vector3 at = _buttonTransform->position();
    const engine::Rect rect = _buttonTransform->rect();
    const TutorialMetaData* meta = Tutorial->tutorialMetaData.get();
    auto tap = std::make_shared<TutorialTapData>(at, true, meta ? meta->text : std::string(),
                                                 meta ? meta->textColor : engine::Color::clear());
    // A button 200 wide and 80 high gives a hole of (200, 80, 0), centred on the same position
    // value the tap uses.
    auto mask = std::make_shared<MaskData>(MaskType::Square, at, engine::Vector3{rect.width, rect.height, 0});
    locator.UIManager()->Show(UITypes::TutorialBlocker, std::make_shared<TutorialUIData>(tap, nullptr, mask));
    BaseTutorial::OnGoing();
}

std::unique_ptr<BaseTutorial> ShowButtonTutorial::Create(::Tutorial& tutorial) const {
    auto step = std::make_unique<ShowButtonTutorial>();
    step->InternalCreate(tutorial, std::string(TrackType::ShowButtonTutorial));
    return step;
}

void ShowButtonTutorial::OnTutorialComplete(const Events::TutorialCompleted& tutorialCompleted) {
    if (tutorialCompleted.TutorialType == TutorialType::StartButton) {
        BaseComplete();
    }
}

void ShowButtonTutorial::BaseComplete() {
    SystemLocator& locator = GameInstaller::Instance()->SystemLocator();
    // Binds the same method and object as the Subscribe call in OnGoing, so that it names that
    // subscription.
    locator.EventManager()->Unsubscribe<Events::TutorialCompleted>(
        CompletedHandler::Bind<&ShowButtonTutorial::OnTutorialComplete>(this));
    locator.UIManager()->Hide(UITypes::TutorialBlocker);
    BaseTutorial::OnCompleted();
}
