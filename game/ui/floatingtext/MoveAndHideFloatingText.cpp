/*
 * Starts a rise and a fade side by side; the rise alone decides when the message goes back to the
 * pool, so a message without a canvas group still ends.
 */
#include "game/ui/floatingtext/MoveAndHideFloatingText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

engine::CanvasGroup* MoveAndHideFloatingText::CanvasGroup() {
    if (!canvasGroup) {
        canvasGroup = GetComponent<engine::CanvasGroup>();
    }
    return canvasGroup;
}

void MoveAndHideFloatingText::StartAnimation() {
    ResetAnimation();
    // Read after the reset, so the rise is measured from the parent's origin and not from where
    // the last run ended.
    const float y0 = transform().position().y;
    transform().SetLocalScale({1, 1, 1});
    if (engine::CanvasGroup* group = CanvasGroup()) {
        engine::Tweens::Fade(*group, fadeAmount, animationTime).SetEase(fadeEase);
    }
    engine::Tweens::MoveY(transform(), y0 + moveAmount * WorldUnits(), animationTime)
        .SetEase(moveEase)
        .OnComplete([this] { DestroySelf(); });
}

void MoveAndHideFloatingText::ResetAnimation() {
    if (engine::CanvasGroup* group = CanvasGroup()) {
        group->SetAlpha(1.0f);
    }
    transform().SetLocalPosition({0, 0, 0});
}
