#pragma once
// Rises by moveAmount while it fades to fadeAmount, both over animationTime (2 s with the
// defaults); it returns to its pool when the move ends.
#include "engine/tween/Ease.h"
#include "game/ui/floatingtext/FloatingText.h"

namespace engine {
class CanvasGroup;
}

class MoveAndHideFloatingText : public FloatingText {
  public:
    float animationTime = 2.0f;
    float moveAmount = 200.0f;
    // Target opacity.
    float fadeAmount = 0.0f;
    engine::Ease moveEase = engine::Ease::OutCubic;
    engine::Ease fadeEase = engine::Ease::Linear;
    engine::CanvasGroup* canvasGroup = nullptr;

    // The message object's canvas group, looked up again while none is cached.
    engine::CanvasGroup* CanvasGroup();

    void StartAnimation() override;
    void ResetAnimation() override;
};
