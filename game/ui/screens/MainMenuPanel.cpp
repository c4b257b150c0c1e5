/*
 * Offers the current level on a start button and plays the way into it. OnShown connects the
 * button and brings up the in-game overlay; a press raises OnGameStart at once, then moves the
 * camera, the button and the backgrounds together, and the menu hides when that sequence
 * completes.
 */
#include "game/ui/screens/MainMenuPanel.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITweens.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/level/LevelManager.h"

#include <string>
#include <vector>

namespace {
using Handler = engine::Delegate<void()>;
// Shared by the start tweens, so the camera, the button and the fades end together.
constexpr float StartSeconds = 1.0f;
const engine::Vector3 CameraInPlay{0, 100, -82};
} // namespace

void MainMenuPanel::OnShown() {
    SystemLocator& locator = GameInstaller::Instance()->SystemLocator();
    if (_startButton) {
        _startButton->onClick.Add(Handler::Bind<&MainMenuPanel::StartGame>(this));
    }
    if (_buttonText) {
        _buttonText->SetText("Start Level " + std::to_string(locator.LevelManager()->CurrentLevelIndex()));
    }
    // The overlay must be up before a press: it subscribes to OnGameStart when shown and would
    // otherwise miss the event that StartGame raises.
    locator.UIManager()->Show(UITypes::GamePlayPanel, nullptr);
    PanelBase::OnShown();
}

void MainMenuPanel::OnHidden() {
    // After a press StartGame has already taken the handler off; this covers a hide that comes
    // without one.
    if (_startButton) {
        _startButton->onClick.Remove(Handler::Bind<&MainMenuPanel::StartGame>(this));
    }
    PanelBase::OnHidden();
}

void MainMenuPanel::StartGame() {
    // One start per show: a second press while the button slides away would load the
    // level again.
    _startButton->onClick.Remove(Handler::Bind<&MainMenuPanel::StartGame>(this));
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float buttonWidth = _startButton->gameObject().rectTransform()->rect().width;
    engine::Sequence sequence = engine::Tweens::Sequence();

    // Raised before the tweens are built, so its listeners are told while the menu is still fully
    // in place.
    GameInstaller::Instance()->SystemLocator().EventManager()->Trigger(Events::OnGameStart{});

    std::vector<engine::Tween> together;
    if (engine::Camera* camera = engine::Camera::main()) {
        together.push_back(engine::Tweens::Move(camera->transform(), CameraInPlay, StartSeconds));
    }
    // For a screen 1080 wide and a button 300 wide the target is x = -1380, a whole screen and a
    // button's width left of zero.
    together.push_back(
        engine::Tweens::MoveX(_startButton->transform(), -screenWidth - buttonWidth, StartSeconds));
    if (bg) {
        together.push_back(engine::Tweens::Fade(*bg, 0.0f, StartSeconds));
    }
    if (bg2) {
        together.push_back(engine::Tweens::Fade(*bg2, 0.0f, StartSeconds));
    }
    // The first tween opens the sequence and the others join it, so they run side by side. The
    // list cannot be empty here, because the button's move is added without a condition; with no
    // main camera that move is the first.
    sequence.Append(together.front());
    for (std::size_t i = 1; i < together.size(); ++i) {
        sequence.Join(together[i]);
    }
    sequence.SetId(std::string(UITweens::MainMenuStart));
    sequence.OnComplete(
        [] { GameInstaller::Instance()->SystemLocator().UIManager()->Hide(UITypes::MainMenuPanel); });
}
