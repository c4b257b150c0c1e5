#pragma once
// The in-game overlay (UI type "GamePlayPanel", Overlay layer): the level badge and the
// remaining-customers counter. While shown it follows the game: the badge shows the level
// number from LevelManager.CurrentLevelIndex on every start, restart and level load, and a
// level end shows "LevelEndPanel" with the result. Its pictures and labels take no press.
// _levelText is set by the template; its parent object is the badge.
#include "game/framework/uisystem/LayerBases.h"

#include <functional>

namespace engine {
class Text;
}
namespace Events {
struct LevelEndEvent;
}

class GamePlayPanel : public OverlayBase {
  public:
    void OnShown() override;
    void OnHidden() override;

    void SetLevelText();
    void OnGameStart();
    void Restart();
    void GameStartAnimation(const std::function<void()>& onComplete);
    void OnLevelEnd(const Events::LevelEndEvent& obj);

    engine::Text* _levelText = nullptr;
    bool _isTimerRunning = false;
};
