#pragma once
// Rises from below the canvas by moveUpAmount, waits, and goes back down:
// moveUpTime + moveUpWaitTime + moveDownTime seconds (3 with the defaults).
#include "engine/tween/Ease.h"
#include "game/ui/floatingtext/FloatingText.h"

namespace engine {
class RectTransform;
}

class BelowFloatingText : public FloatingText {
  public:
    float moveUpTime = 1.0f;
    engine::Ease moveUpEase = engine::Ease::Unset;
    float moveUpAmount = 1.0f;
    float moveUpWaitTime = 1.0f;
    engine::Ease moveDownEase = engine::Ease::Unset;
    float moveDownTime = 1.0f;
    // The canvas (the message's grandparent), found at the first start and kept.
    engine::RectTransform* parentCanvasTransform = nullptr;
    // World height 100 canvas units below the canvas's lower edge, set at every start.
    float startHeight = 0.0f;

    void StartAnimation() override;
    void ResetAnimation() override;
};
