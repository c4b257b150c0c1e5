/*
 * Turns canvas measures into world heights for a message that enters upward, then leaves the trip
 * to MoveInAndBack.
 */
#include "game/ui/floatingtext/BelowFloatingText.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/framework/utilities/GeneralNumber.h"

void BelowFloatingText::StartAnimation() {
    engine::RectTransform* canvas = Canvas();
    const float canvasHeight = canvas ? canvas->rect().height : 0.0f;
    const float canvasY = canvas ? canvas->position().y : 0.0f;
    // A canvas centred at y 5, 1000 high at scale 0.01, gives a start of 5 - 5 - 1 = -1.
    const float units = WorldUnits();
    // 100 below the lower edge of a canvas whose world position is its centre.
    startHeight = (canvasY + canvasHeight * -0.5f * units) - 100.0f * units;
    engine::Log::Info("BelowFloatingText size: " + GeneralNumber(canvasHeight));
    MoveInAndBack(moveUpAmount * units, moveUpTime, moveUpEase, moveUpWaitTime, moveDownTime, moveDownEase);
}
