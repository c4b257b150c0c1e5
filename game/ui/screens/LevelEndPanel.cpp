/*
 * Shows a level's result and turns the single button into the next step. Show checks the data,
 * keeps it, connects the button, dresses the screen, reports the result and starts the glow; the
 * click handler reads the kept result to pick the event to raise, then hides the screen.
 * _levelEndData must thus be set before the button can be pressed, and _glowStarted keeps Show and
 * OnDisable agreed on whether a rotation is running.
 */
#include "game/ui/screens/LevelEndPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/analytics/AnalyticEvents.h"
#include "game/framework/analytics/AnalyticsManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/ui/screens/LevelEndData.h"

namespace {
using Handler = engine::Delegate<void()>;
// Time for one full turn of 360 degrees, an average of 18 degrees a second.
constexpr float GlowTurnSeconds = 20.0f;
} // namespace

void LevelEndPanel::Awake() {
    PanelBase::Awake();
    // A press meant for the button must never also tap the pile behind it.
    SetBlocksBoardInput(true);
}

void LevelEndPanel::Show(std::shared_ptr<IBaseUIData> data) {
    // The cast gives null both for null data and for data of another type, so both take the error
    // branch.
    auto levelEndData = std::dynamic_pointer_cast<LevelEndData>(data);
    if (!levelEndData) {
        engine::Log::Error("LevelEndPanel is shown only with a LevelEndData");
        // The instance made or taken for this call would stay up with the template's words
        // and a button that does nothing, holding every press.
        GameInstaller::Instance()->SystemLocator().UIManager()->Hide(UITypes::LevelEndPanel);
        return;
    }
    _levelEndData = std::move(levelEndData);
    if (levelEndButton) {
        levelEndButton->onClick.Add(Handler::Bind<&LevelEndPanel::OnLevelEndButtonClicked>(this));
    }
    SetVisual(_levelEndData->IsWin);
    StartGlowEffect();
    // data still holds its pointer here: the cast made a second shared owner, and only that one
    // was moved away above.
    PanelBase::Show(std::move(data));
}

void LevelEndPanel::SetVisual(bool isWin) {
    if (bannerImage) {
        bannerImage->SetSprite(isWin ? winBanner : loseBanner);
    }
    if (emojiImage) {
        emojiImage->SetSprite(isWin ? winEmoji : loseEmoji);
    }
    for (engine::Image* glow : glowImages) {
        glow->SetColor(isWin ? winGlowColor : loseGlowColor);
    }
    if (bannerText) {
        bannerText->SetText(isWin ? "Level Completed!" : "GAME OVER!");
    }
    if (buttonText) {
        buttonText->SetText(isWin ? "Continue" : "Play Again");
    }
    // Setting the visuals also reports the result, so a further call for the same level end would
    // send a further analytics event.
    SystemLocator& locator = GameInstaller::Instance()->SystemLocator();
    const int level = locator.LevelManager()->CurrentLevelIndex();
    if (isWin) {
        locator.AnalyticsManager()->SendEvent(AnalyticEvents::Level_Completed(level));
    } else {
        locator.AnalyticsManager()->SendEvent(AnalyticEvents::Level_Failed(level));
    }
}

void LevelEndPanel::StartGlowEffect() {
    // Started once a show: a second endless rotation on the same transform would fight the first.
    if (_glowStarted || !glowTransform) {
        return;
    }
    _glowStarted = true;
    // Incremental looping adds each turn onto the last, and -1 repeats it without end, so the
    // rotation stops only when its tween is killed.
    engine::Tweens::LocalRotate(*glowTransform, {0, 0, 360}, GlowTurnSeconds,
                                engine::RotateMode::FastBeyond360)
        .SetLoops(-1, engine::LoopType::Incremental);
}

void LevelEndPanel::OnDisable() {
    PanelBase::OnDisable();
    if (_glowStarted && glowTransform) {
        engine::Tweens::KillTarget(*glowTransform);
    }
    // Cleared so that the next Show can start a new rotation in place of the one killed here.
    _glowStarted = false;
}

void LevelEndPanel::OnLevelEndButtonClicked() {
    // Taken off first, so that a second press while the screen is going away raises no second
    // event; the next Show adds it back.
    levelEndButton->onClick.Remove(Handler::Bind<&LevelEndPanel::OnLevelEndButtonClicked>(this));
    EventManager* events = GameInstaller::Instance()->SystemLocator().EventManager();
    if (_levelEndData->IsWin) {
        events->Trigger(Events::NextLevelButton{});
    } else {
        events->Trigger(Events::RestartLevelButton{});
    }
    GameInstaller::Instance()->SystemLocator().UIManager()->Hide(UITypes::LevelEndPanel);
}
