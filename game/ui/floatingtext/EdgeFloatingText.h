#pragma once
// What the messages that come in from an edge of the canvas share: the canvas they measure,
// the height they start from and go back to, and the way in, the wait and the way back.
#include "engine/tween/Ease.h"
#include "game/ui/floatingtext/FloatingText.h"

namespace engine {
class RectTransform;
}

class EdgeFloatingText : public FloatingText {
  public:
    // The canvas (the message's grandparent), found at the first start and kept.
    engine::RectTransform* parentCanvasTransform = nullptr;
    // The world height the message starts from and goes back to, set at every start.
    float startHeight = 0.0f;

    // Back to startHeight under the parent's origin.
    void ResetAnimation() override;

  protected:
    // The canvas, looked up at the first call; null without one.
    engine::RectTransform* Canvas();
    // From startHeight by distance (world, signed) in inTime, a wait of waitTime, back in
    // outTime, then to the pool.
    void MoveInAndBack(float distance, float inTime, engine::Ease inEase, float waitTime, float outTime,
                       engine::Ease outEase);
};
