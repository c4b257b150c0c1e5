#pragma once
// Drops in from above the canvas by moveDownAmount, waits, and goes back up:
// moveDownTime + moveDownWaitTime + moveUpTime seconds (3 with the defaults). It starts 100
// canvas units above the canvas's height.
#include "game/ui/floatingtext/EdgeFloatingText.h"

class AboveFloatingText : public EdgeFloatingText {
  public:
    float moveDownTime = 1.0f;
    engine::Ease moveDownEase = engine::Ease::Unset;
    float moveDownAmount = 1.0f;
    float moveDownWaitTime = 1.0f;
    engine::Ease moveUpEase = engine::Ease::Unset;
    float moveUpTime = 1.0f;

    void StartAnimation() override;
};
