#pragma once
// A pointing hand placed over a target, with no caller in the game. Its state is kept per
// Application; no hand object is ever assigned, so every operation leaves the scene alone
// and only keeps its flags and callback.
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace engine {
class GameObject;
}

class ClickHandController {
  public:
    static constexpr const char* PoolId = "ClickHand";

    // Loads the hand when it is not loaded yet.
    static void EnsureLoaded();
    static void LoadHand();
    // isRect: t is an anchored position; otherwise a world position, the hand 120 above it.
    static void Show(engine::Vector3 t, std::function<void()> callback, bool isRect, float scale,
                     float handScale);
    static void Hide();
    // Runs the kept callback, then hides.
    static void OnComplete();

    static bool IsLoaded();
    static engine::GameObject* HandObject();
};
