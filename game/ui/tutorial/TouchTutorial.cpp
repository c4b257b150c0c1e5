#include "game/ui/tutorial/TouchTutorial.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/tracking/TrackingService.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"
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
    SystemLocator& locator = GameInstaller::Instance()->SystemLocator();
    TrackingService::UnTrack(_step.key, this);
    EventManager* events = locator.EventManager();
    events->Subscribe<Events::TutorialCompleted>(
        CompletedHandler::Bind<&TouchTutorial::OnTutorialComplete>(this));

    engine::Transform* top = TutorialBoard::TopStack(_step.row, _step.column);
    engine::Camera* camera = engine::Camera::main();
    if (!top || !camera) {
        // A player can reach this (the pile was tapped away before its step), so it is a
        // warning; the step stays waiting and no press is held back.
        engine::Log::Warning("Tutorial " + TutorialTypeName(_step.type) + " cannot start: " +
                             (top ? std::string("there is no main camera")
                                  : "no pile at row " + std::to_string(_step.row) + ", column " +
                                        std::to_string(_step.column)));
        events->Unsubscribe<Events::TutorialCompleted>(
            CompletedHandler::Bind<&TouchTutorial::OnTutorialComplete>(this));
        return;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(top->position());
    const TutorialMetaData* meta = Tutorial->tutorialMetaData.get();
    auto tap = std::make_shared<TutorialTapData>(engine::Vector3{screen.x, screen.y, 0}, true,
                                                 meta ? meta->text : std::string(),
                                                 meta ? meta->textColor : engine::Color::clear());
    auto mask = std::make_shared<MaskData>(MaskType::Circle, engine::Vector3{0, 0, -1}, HoleSize);
    locator.UIManager()->Show(UITypes::TutorialBlocker, std::make_shared<TutorialUIData>(tap, nullptr, mask));
    BaseTutorial::OnGoing();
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
    locator.UIManager()->Hide(UITypes::TutorialBlocker);
    DataManager* data = locator.DataManager();
    auto* states = data->GetData<TutorialDataMap>(GameDataType::TutorialData);
    (*states)[_step.type] = TutorialState::Completed;
    data->SetData(GameDataType::TutorialData, *states);
    data->SaveData();
    if (!_step.nextKey.empty()) {
        TrackingService::Feed(_step.nextKey, {});
    }
    BaseTutorial::OnCompleted();
}
