/*
 * Connects the shown overlay to the game's events. OnShown subscribes four handlers and OnHidden
 * takes the same four away, so the overlay reacts only between the two. A start and a restart each
 * refresh the level badge and ask the grid for the current level's map, a level load refreshes the
 * badge alone, and a level end opens the result screen with the outcome packed into a
 * LevelEndData.
 */
#include "game/ui/screens/GamePlayPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/level/LevelEvents.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/ui/screens/LevelEndData.h"

#include <memory>
#include <string>

namespace {
using Handler = engine::Delegate<void()>;
using LevelEndHandler = engine::Delegate<void(const Events::LevelEndEvent&)>;

std::int32_t CurrentLevel() {
    return GameInstaller::Instance()->SystemLocator().LevelManager()->CurrentLevelIndex();
}

// The overlay asks the grid for the current level's map on a start and a restart and drops
// the answer, so a game without a board has nothing to ask.
void RequestGridMap(std::int32_t level) {
    GameInstaller* installer = GameInstaller::Instance();
    if (installer->ManagerDictionary.ContainsKey(ManagerEnums::GridManager)) {
        installer->SystemLocator().GridManager()->GetMapData(level);
    }
}
} // namespace

void GamePlayPanel::OnShown() {
    EventManager* events = GameInstaller::Instance()->SystemLocator().EventManager();
    events->Subscribe<Events::OnGameStart>(Handler::Bind<&GamePlayPanel::OnGameStart>(this));
    events->Subscribe<Events::RestartLevelButton>(Handler::Bind<&GamePlayPanel::Restart>(this));
    // The level end is the one event whose payload is needed, hence its own delegate type; the
    // other handlers take no argument.
    events->Subscribe<Events::LevelEndEvent>(LevelEndHandler::Bind<&GamePlayPanel::OnLevelEnd>(this));
    events->Subscribe<Events::OnLevelLoaded>(Handler::Bind<&GamePlayPanel::SetLevelText>(this));
    OverlayBase::OnShown();
}

void GamePlayPanel::OnHidden() {
    EventManager* events = GameInstaller::Instance()->SystemLocator().EventManager();
    events->Unsubscribe<Events::OnGameStart>(Handler::Bind<&GamePlayPanel::OnGameStart>(this));
    events->Unsubscribe<Events::RestartLevelButton>(Handler::Bind<&GamePlayPanel::Restart>(this));
    events->Unsubscribe<Events::LevelEndEvent>(LevelEndHandler::Bind<&GamePlayPanel::OnLevelEnd>(this));
    events->Unsubscribe<Events::OnLevelLoaded>(Handler::Bind<&GamePlayPanel::SetLevelText>(this));
    OverlayBase::OnHidden();
}

void GamePlayPanel::SetLevelText() {
    if (!_levelText) {
        return;
    }
    // The parent is switched on here too, so a badge that was inactive appears together with its
    // number.
    if (engine::Transform* badge = _levelText->transform().parent()) {
        badge->gameObject().SetActive(true);
    }
    _levelText->SetText(std::to_string(CurrentLevel()));
}

// Answers RestartLevelButton, which the level-end screen raises after a loss.
void GamePlayPanel::Restart() {
    RequestGridMap(CurrentLevel());
    SetLevelText();
}

void GamePlayPanel::OnGameStart() {
    SetLevelText();
    // GameStartAnimation runs this callback at once, so the map is requested before OnGameStart
    // returns.
    GameStartAnimation([] { RequestGridMap(CurrentLevel()); });
}

void GamePlayPanel::GameStartAnimation(const std::function<void()>& onComplete) {
    SetLevelText();
    // Calling an empty std::function would throw, so a caller may pass one and simply get no
    // callback.
    if (onComplete) {
        onComplete();
    }
}

void GamePlayPanel::OnLevelEnd(const Events::LevelEndEvent& obj) {
    // LevelEndPanel accepts only a LevelEndData, so the result has to travel in this type; with
    // other data that screen logs an error and hides itself.
    GameInstaller::Instance()->SystemLocator().UIManager()->Show(
        UITypes::LevelEndPanel, std::make_shared<LevelEndData>(obj.IsWin, obj.isTimeUp));
}
