#pragma once
// A bouncing arrow: from its creation its object moves between local y 2 and 1.3, half a
// second each way, for as long as it lives, unaffected by the time scale.
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
}

class TutorialArrow : public engine::Component {
  public:
    engine::GameObject* arrowObject = nullptr;
    engine::Sequence sequence;

  protected:
    void Awake() override;
};
