#include "game/ui/floatingtext/AboveFloatingText.h"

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

void AboveFloatingText::StartAnimation() {
    if (!parentCanvasTransform) {
        parentCanvasTransform = Grandparent(transform());
    }
    const float canvasHeight = parentCanvasTransform ? parentCanvasTransform->rect().height : 0.0f;
    engine::Log::Info("AboveFloatingText size: " + GeneralNumber(canvasHeight));
    const float units = WorldUnits();
    startHeight = (canvasHeight + 100.0f) * units;
    ResetAnimation();
    engine::Tweens::MoveY(transform(), startHeight - moveDownAmount * units, moveDownTime)
        .SetEase(moveDownEase)
        .OnComplete([this] {
            engine::Tweens::MoveY(transform(), startHeight, moveUpTime)
                .SetEase(moveUpEase)
                .SetDelay(moveDownWaitTime)
                .OnComplete([this] { DestroySelf(); });
        });
}

void AboveFloatingText::ResetAnimation() {
    transform().SetLocalPosition({0, 0, 0});
    engine::Tweens::MoveY(transform(), startHeight, 0.0f);
}
