#pragma once
// True when minValue <= the level being played (LevelManager::CurrentLevelIndex) <= maxValue.
#include "game/store/requirements/IRequirement.h"

class BasicLevelRequirement final : public BaseRequirement {
  public:
    bool Check(float minValue, float maxValue) override;
};
