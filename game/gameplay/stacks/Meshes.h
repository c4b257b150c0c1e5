#pragma once
// One colour a banknote can show: the child object that carries that colour's mesh and its
// own animator. Set on the banknote template.
#include "game/gameplay/stacks/StackColor.h"

namespace engine {
class GameObject;
}

struct Meshes {
    StackColor stackColor = StackColor::Default;
    engine::GameObject* gameObject = nullptr;
};
