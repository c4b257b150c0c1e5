/*
 * Runs a touch step from its feed to its saved completion. OnGoing subscribes for the completing
 * event and starts Watch, which calls TryShow once a frame until the step is shown, completed or
 * given up. TryShow may complete the step itself, and OnTutorialComplete does so for a matching
 * event; both go through BaseComplete, which cleans up, saves and starts the next step. The
 * record's state and the _watching and _shown flags tie these paths together.
 */
#include "game/ui/tutorial/TouchTutorial.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISystem.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/tracking/TrackingService.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/ui/tutorial/TutorialBoard.h"
#include "game/ui/tutorial/TutorialEvents.h"
#include "game/ui/tutorial/TutorialUIData.h"

#include <memory>
#include <string>

namespace {
using CompletedHandler = engine::Delegate<void(const Events::TutorialCompleted&)>;
constexpr engine::Vector3 HoleSize{500, 500, 0};
} // namespace

void TouchTutorial::OnTrackTriggered(const TrackArgs& args) {
    _args = args;
    Tutorial->CurrentAmount = 1;
    CheckProgress();
    OnProgressChanged();
}

void TouchTutorial::OnGoing() {
    TrackingService::UnTrack(_step.key, this);
    // A watch already running has its subscription, so a second feed must not add another one or a
    // second loop.
    if (_watching) {
        return;
    }
    GameInstaller::Instance()->SystemLocator().EventManager()->Subscribe<Events::TutorialCompleted>(
        CompletedHandler::Bind<&TouchTutorial::OnTutorialComplete>(this));
    Watch().Forget();
}

// The loop touches this step and its record after each awaited frame, so both must stay alive
// until it ends. An event that completes the step while it waits changes the state, and the loop
// stops at its next check.
engine::Task<void> TouchTutorial::Watch() {
    _watching = true;
    // Until it shows or completes; a running step is ended by the game flow.
    while (Tutorial->state == TutorialState::Waiting && TryShow()) {
        co_await engine::NextFrame();
    }
    _watching = false;
}

bool TouchTutorial::TryShow() {
    GameInstaller* installer = GameInstaller::Instance();
    SystemLocator& locator = installer->SystemLocator();
    // The steps belong to the first level: on any other its pile is not there.
    if (installer->ManagerDictionary.ContainsKey(ManagerEnums::LevelManager) &&
        locator.LevelManager()->CurrentLevelIndex() != TutorialLevel) {
        BaseComplete();
        return false;
    }
    // The cover would lie over a screen that holds every press, or over the level's end.
    if (OrderTracker::IsLevelEnd() || OrderTracker::IsLevelEndRaised() ||
        engine::UISystem::Get().WorldBlocked()) {
        return true;
    }
    // Only Settled goes on to the overlay. None completes the step and ends the watch, while
    // Moving returns true to look again next frame.
    switch (TutorialBoard::TopStackState(_step.row, _step.column)) {
    case TutorialBoard::TopState::None:
        // Tapped away before its turn: as if tapped now.
        BaseComplete();
        return false;
    case TutorialBoard::TopState::Moving:
        return true;
    case TutorialBoard::TopState::Settled:
        break;
    }
    engine::Transform* top = TutorialBoard::TopStack(_step.row, _step.column);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("Tutorial " + TutorialTypeName(_step.type) +
                             " cannot start: there is no main camera");
        // The watch ends here with the step never shown, so a later event must not complete it.
        locator.EventManager()->Unsubscribe<Events::TutorialCompleted>(
            CompletedHandler::Bind<&TouchTutorial::OnTutorialComplete>(this));
        return false;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(top->position());
    const TutorialMetaData* meta = Tutorial->tutorialMetaData.get();
    // Depth is dropped: a screen point of (300, 450, 12) becomes a tap at (300, 450, 0). Without
    // metadata the text is empty and its colour clear.
    auto tap = std::make_shared<TutorialTapData>(engine::Vector3{screen.x, screen.y, 0}, true,
                                                 meta ? meta->text : std::string(),
                                                 meta ? meta->textColor : engine::Color::clear());
    auto mask = std::make_shared<MaskData>(MaskType::Circle, engine::Vector3{0, 0, -1}, HoleSize);
    locator.UIManager()->Show(UITypes::TutorialBlocker, std::make_shared<TutorialUIData>(tap, nullptr, mask));
    // Set before the base call, which notifies listeners: if one completes the step at once,
    // BaseComplete already knows there is an overlay to hide.
    _shown = true;
    BaseTutorial::OnGoing();
    return false;
}

void TouchTutorial::OnTutorialComplete(const Events::TutorialCompleted& tutorialCompleted) {
    if (tutorialCompleted.TutorialType == _step.type) {
        BaseComplete();
    }
}

void TouchTutorial::BaseComplete() {
    SystemLocator& locator = GameInstaller::Instance()->SystemLocator();
    locator.EventManager()->Unsubscribe<Events::TutorialCompleted>(
        CompletedHandler::Bind<&TouchTutorial::OnTutorialComplete>(this));
    // A step can complete without ever being shown, and then it leaves the blocker alone. Hiding
    // must stay ahead of the feed below, because the next step shows the same blocker type and a
    // later hide would take its overlay away.
    if (_shown) {
        _shown = false;
        locator.UIManager()->Hide(UITypes::TutorialBlocker);
    }
    DataManager* data = locator.DataManager();
    auto* states = data->GetData<TutorialDataMap>(GameDataType::TutorialData);
    (*states)[_step.type] = TutorialState::Completed;
    // The completed state is stored and saved before the next step is fed, so the save does not
    // depend on what that step does.
    data->SetData(GameDataType::TutorialData, *states);
    data->SaveData();
    if (!_step.nextKey.empty()) {
        TrackingService::Feed(_step.nextKey, {});
    }
    BaseTutorial::OnCompleted();
}
