/*
 * Compares the current level index, converted to float, with inclusive bounds, so bounds 5 and 5
 * pass only at index 5.
 */
#include "game/store/requirements/BasicLevelRequirement.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/level/LevelManager.h"

bool BasicLevelRequirement::Check(float minValue, float maxValue) {
    auto level =
        static_cast<float>(GameInstaller::Instance()->SystemLocator().LevelManager()->CurrentLevelIndex());
    return minValue <= level && level <= maxValue;
}
