#pragma once
// A pressable widget. A click (press and release on this button) raises onClick when the
// button is enabled, interactable and under no canvas group that is not interactable.
// Presses reach it through a raycast-target graphic on its object or below it; its target
// image (by default the Image on its object) is tinted while pressed or not interactable.
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

class Image;

class Button : public Component {
  public:
    static constexpr Color kNormalTint{1, 1, 1, 1};
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    Image* targetGraphic() const { return _target; }
    void SetTargetGraphic(Image* image);

    // Whether a click would be taken now.
    bool IsInteractable() const;

    // Called by the UI system on a press and a release over this button.
    void Press();
    void Release(bool click);
    bool pressed() const { return _pressed; }

  protected:
    void Awake() override;
    // The tint follows the groups above; they are asked again only after a change that
    // could alter the answer.
    void Update() override;
    void OnDisable() override;

  private:
    void RefreshTint();

    Image* _target = nullptr;
    bool _targetSet = false;
    bool _interactable = true;
    bool _pressed = false;
    std::uint64_t _seenGroupChanges = 0;
    std::uint64_t _seenParentChanges = 0;
    bool _tinted = false;
};

} // namespace engine
