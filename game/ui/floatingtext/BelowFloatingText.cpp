#include "game/ui/floatingtext/BelowFloatingText.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/utilities/GeneralNumber.h"

namespace {
engine::RectTransform* Grandparent(engine::Transform& t) {
    engine::Transform* parent = t.parent();
    return parent ? dynamic_cast<engine::RectTransform*>(parent->parent()) : nullptr;
}
} // namespace

void BelowFloatingText::StartAnimation() {
    if (!parentCanvasTransform) {
        parentCanvasTransform = Grandparent(transform());
    }
    const float canvasHeight = parentCanvasTransform ? parentCanvasTransform->rect().height : 0.0f;
    const float canvasY = parentCanvasTransform ? parentCanvasTransform->position().y : 0.0f;
    const float units = WorldUnits();
    // 100 below the lower edge of a canvas whose world position is its centre.
    startHeight = (canvasY + canvasHeight * -0.5f * units) - 100.0f * units;
    engine::Log::Info("BelowFloatingText size: " + GeneralNumber(canvasHeight));
    ResetAnimation();
    engine::Tweens::MoveY(transform(), startHeight + moveUpAmount * units, moveUpTime)
        .SetEase(moveUpEase)
        .OnComplete([this] {
            engine::Tweens::MoveY(transform(), startHeight, moveDownTime)
                .SetEase(moveDownEase)
                .SetDelay(moveUpWaitTime)
                .OnComplete([this] { DestroySelf(); });
        });
}

void BelowFloatingText::ResetAnimation() {
    transform().SetLocalPosition({0, 0, 0});
    engine::Tweens::MoveY(transform(), startHeight, 0.0f);
}
