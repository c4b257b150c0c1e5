#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Alphas multiply down
// the tree; a group that is not interactable makes every button under it ignore presses;
// a group that does not block raycasts lets presses through everything under it.
// A disabled group has no effect.
#include "engine/scene/Component.h"
#include "engine/tween/FadeTarget.h"

#include <cstdint>

namespace engine {

class Transform;

class CanvasGroup : public Component, public FadeTarget {
  public:
    float GetAlpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    // The product of the alphas of the enabled groups on t and its ancestors.
    static float AlphaAt(const Transform& t);
    // False when an enabled group on t or an ancestor is not interactable.
    static bool InteractableAt(const Transform& t);
    // False when an enabled group on t or an ancestor does not block raycasts.
    static bool BlocksRaycastsAt(const Transform& t);
    // Goes up by one whenever a group's interactability or enabled state changes, so that
    // InteractableAt need be asked again only then (or when a parent changes).
    static std::uint64_t InteractableChanges() { return s_interactableChanges; }

  protected:
    void OnEnable() override { ++s_interactableChanges; }
    void OnDisable() override { ++s_interactableChanges; }

  private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    static inline std::uint64_t s_interactableChanges = 0;
};

} // namespace engine
