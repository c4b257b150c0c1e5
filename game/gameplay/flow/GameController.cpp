/*
 * Waits for the event manager, then subscribes to the ready event, whose handler shows the intro
 * panel. Awake starts that wait as a task and does not await it, so the subscription exists only
 * once the wait has ended.
 */
#include "game/gameplay/flow/GameController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"

void GameController::Awake() {
    StartUp().Forget();
}

engine::Task<void> GameController::StartUp() {
    // The next line fetches the event manager from the locator, so this wait has to come first.
    co_await WaitForManager(ManagerEnums::EventManager, "GameController");
    GameInstaller::Instance()->SystemLocator().EventManager()->Subscribe<Events::OnGameReadyToStart>(
        engine::Delegate<void(const Events::OnGameReadyToStart&)>::Bind<&GameController::OnGameReadyToStart>(
            this));
}

void GameController::OnGameReadyToStart(const Events::OnGameReadyToStart&) {
    GameInstaller::Instance()->SystemLocator().UIManager()->Show(UITypes::IntroPanel, nullptr);
}
