/*
 * Turns canvas measures into world heights for a message that enters downward, then leaves the
 * trip to MoveInAndBack.
 */
#include "game/ui/floatingtext/AboveFloatingText.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/framework/utilities/GeneralNumber.h"

void AboveFloatingText::StartAnimation() {
    engine::RectTransform* canvas = Canvas();
    const float canvasHeight = canvas ? canvas->rect().height : 0.0f;
    engine::Log::Info("AboveFloatingText size: " + GeneralNumber(canvasHeight));
    const float units = WorldUnits();
    // For a canvas 1000 high at scale 0.01 this gives 1100 * 0.01 = 11.
    startHeight = (canvasHeight + 100.0f) * units;
    MoveInAndBack(-moveDownAmount * units, moveDownTime, moveDownEase, moveDownWaitTime, moveUpTime,
                  moveUpEase);
}
