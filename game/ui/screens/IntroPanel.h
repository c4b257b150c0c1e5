#pragma once
// The first screen (UI type "IntroPanel"): the game's title, shown once per run; 3000 ms of
// game time after it shows it hides and the main menu shows.
#include "engine/tasks/Task.h"
#include "game/framework/uisystem/LayerBases.h"

class IntroPanel : public PanelBase {
  public:
    void OnShown() override;
    engine::Task<void> GoToMainMenu();
};
