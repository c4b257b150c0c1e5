#pragma once
// Rises from below the canvas by moveUpAmount, waits, and goes back down:
// moveUpTime + moveUpWaitTime + moveDownTime seconds (3 with the defaults). It starts 100
// canvas units below the canvas's lower edge.
#include "game/ui/floatingtext/EdgeFloatingText.h"

class BelowFloatingText : public EdgeFloatingText {
  public:
    float moveUpTime = 1.0f;
    engine::Ease moveUpEase = engine::Ease::Unset;
    float moveUpAmount = 1.0f;
    float moveUpWaitTime = 1.0f;
    engine::Ease moveDownEase = engine::Ease::Unset;
    float moveDownTime = 1.0f;

    void StartAnimation() override;
};
