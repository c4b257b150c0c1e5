#pragma once
// What the level-end screen is shown with: the result of the level just played.
#include "game/framework/uisystem/IBaseUIData.h"

class LevelEndData : public IBaseUIData {
  public:
    LevelEndData(bool isWin, bool timeUp) : IsWin(isWin), isTimeUp(timeUp) {}

    bool IsWin;
    // Carried along; the screen does not read it.
    bool isTimeUp;
};
