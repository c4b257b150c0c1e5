#pragma once
// A hand placed over a world object's screen point, with no caller in the game. Its state is
// kept per Application; no hand object is ever assigned, so every operation leaves the scene
// alone and only keeps its flag and callback.
#include <functional>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class DraggingHandController {
  public:
    static constexpr const char* PoolId = "DraggingHand";

    // Loads the hand when it is not loaded yet.
    static void EnsureLoaded();
    static void LoadHand();
    // Places the hand 90 pixels above t1's screen point (through the main camera).
    static void Show(engine::Transform& t1, engine::Transform& t2, std::function<void()> callback);
    static void StartHandAnimation(engine::Transform& t2);
    static void Hide();
    // Runs the kept callback, then hides.
    static void OnComplete();

    static bool IsLoaded();
    static engine::GameObject* HandObject();
};
