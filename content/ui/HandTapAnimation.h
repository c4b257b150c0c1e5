#pragma once
// The tutorial hand's tap, played while the hand's animator is enabled: the picture presses
// in about the fingertip and springs back while a ring spreads from the tip, looping on
// unscaled time. Stops, and puts the picture back, when the animator is disabled or the
// hand hidden.
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Animator;
class Image;
class Transform;
} // namespace engine

namespace content::ui {

class HandTapAnimation : public engine::Component {
  public:
    static constexpr float PressedScale = 0.86f;

    engine::Animator* animator = nullptr;
    engine::Transform* picture = nullptr;
    engine::Image* ring = nullptr;

    bool Playing() const { return _playing; }

  protected:
    void Update() override;
    void OnDisable() override { Stop(); }

  private:
    void Play();
    void Stop();

    engine::Sequence _tap;
    bool _playing = false;
};

} // namespace content::ui
