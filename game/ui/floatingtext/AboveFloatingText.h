#pragma once
// Drops in from above the canvas by moveDownAmount, waits, and goes back up:
// moveDownTime + moveDownWaitTime + moveUpTime seconds (3 with the defaults).
#include "engine/tween/Ease.h"
#include "game/ui/floatingtext/FloatingText.h"

namespace engine {
class RectTransform;
}

class AboveFloatingText : public FloatingText {
  public:
    float moveDownTime = 1.0f;
    engine::Ease moveDownEase = engine::Ease::Unset;
    float moveDownAmount = 1.0f;
    float moveDownWaitTime = 1.0f;
    engine::Ease moveUpEase = engine::Ease::Unset;
    float moveUpTime = 1.0f;
    // The canvas (the message's grandparent), found at the first start and kept.
    engine::RectTransform* parentCanvasTransform = nullptr;
    // World height 100 canvas units above the canvas's height, set at every start.
    float startHeight = 0.0f;

    void StartAnimation() override;
    void ResetAnimation() override;
};
