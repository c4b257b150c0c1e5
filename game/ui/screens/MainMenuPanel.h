#pragma once
// The main menu (UI type "MainMenuPanel"): two background images and the start button,
// labelled "Start Level N". Showing it also shows the in-game overlay. The start press
// triggers Events.OnGameStart at once, then in 1 s moves the main camera to (0, 100, -82),
// slides the button off the left edge and fades both backgrounds out; the menu hides when
// that ends. The widgets are set by the template.
#include "game/framework/uisystem/LayerBases.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class MainMenuPanel : public PanelBase {
  public:
    void OnShown() override;
    void OnHidden() override;
    void StartGame();

    engine::Button* _startButton = nullptr;
    engine::Text* _buttonText = nullptr;
    engine::Image* bg = nullptr;
    engine::Image* bg2 = nullptr;
};
