#pragma once
// Debug component: Space plays the "_test" trigger on the animator of its own object.
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
}

class TestAnimationController : public engine::Component {
  public:
    // Looked up on this object while not yet found.
    engine::Animator* Animator();
    void PlayAnimation(const std::string& animationName);

  protected:
    void Update() override;

  private:
    engine::Animator* _animator = nullptr;
};
