#pragma once
// One banknote (pool "Money"). Its template holds one child per colour, each with its own
// mesh and Animator; Initialize shows the child of the banknote's colour and takes its
// animator. A colour without a child shows nothing and leaves Animator as it was.
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/gameplay/stacks/Meshes.h"
#include "game/gameplay/stacks/StackColor.h"

#include <vector>

namespace engine {
class Animator;
}

class MoneyController : public engine::Component {
  public:
    ::StackColor Color = ::StackColor::Default;
    // The animator of the shown colour child; receives the triggers.
    engine::Animator* Animator = nullptr;

    void Initialize(::StackColor color);
    void PlayUpAnimation();
    void PlayDownAnimation();
    void PlayLastDown();
    // Back to the pool "Money"; a flight under way ends without landing.
    void DestroySelf();
    // The flight of this banknote into a stack, if one is under way; killing it ends it
    // without its landing.
    engine::Sequence Flight;

    // What the template sets.
    void SetMeshesList(std::vector<Meshes> meshesList) { _meshesList = std::move(meshesList); }
    const std::vector<Meshes>& MeshesList() const { return _meshesList; }

  private:
    void Play(const char* trigger);

    std::vector<Meshes> _meshesList;
};
