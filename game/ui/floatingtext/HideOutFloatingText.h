#pragma once
// Grows from startScale to 1, stays, then fades to hideOutAmount: scaleUpTime +
// scaleUpWaitTime + hideOutTime seconds (2.5 with the defaults).
#include "engine/tween/Ease.h"
#include "game/ui/floatingtext/FloatingText.h"

namespace engine {
class CanvasGroup;
}

class HideOutFloatingText : public FloatingText {
  public:
    float startScale = 0.0f;
    float scaleUpTime = 0.5f;
    float scaleUpWaitTime = 1.0f;
    engine::Ease scaleUpEase = engine::Ease::OutQuint;
    // Target opacity.
    float hideOutAmount = 0.0f;
    float hideOutTime = 1.0f;
    engine::Ease hideOutEase = engine::Ease::Linear;
    engine::CanvasGroup* canvasGroup = nullptr;

    // The message object's canvas group, looked up again while none is cached.
    engine::CanvasGroup* CanvasGroup();

    void StartAnimation() override;
    void ResetAnimation() override;
};
