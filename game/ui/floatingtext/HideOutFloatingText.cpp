/*
 * Chains a scale-up and a fade, the second started from the first one's completion, and returns
 * the message to the pool at the end. Each start resets opacity and scale first, because a reused
 * object may still carry the values its last run ended with.
 */
#include "game/ui/floatingtext/HideOutFloatingText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

engine::CanvasGroup* HideOutFloatingText::CanvasGroup() {
    if (!canvasGroup) {
        canvasGroup = GetComponent<engine::CanvasGroup>();
    }
    return canvasGroup;
}

void HideOutFloatingText::StartAnimation() {
    ResetAnimation();
    engine::Tweens::Scale(transform(), 1.0f, scaleUpTime).SetEase(scaleUpEase).OnComplete([this] {
        engine::CanvasGroup* group = CanvasGroup();
        // Without a group the message still waits its fade before it goes.
        engine::Tween fade = group ? engine::Tweens::Fade(*group, hideOutAmount, hideOutTime)
                                   : engine::Tweens::To([] { return 0.0f; }, [](float) {}, 0.0f, hideOutTime);
        // The wait is the fade's delay: with the defaults the fade begins at 0.5 + 1 = 1.5 s.
        fade.SetEase(hideOutEase).SetDelay(scaleUpWaitTime).OnComplete([this] { DestroySelf(); });
    });
}

void HideOutFloatingText::ResetAnimation() {
    if (engine::CanvasGroup* group = CanvasGroup()) {
        group->SetAlpha(1.0f);
    }
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({startScale, startScale, startScale});
}
