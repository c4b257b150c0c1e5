#pragma once
// The screen of the Blocker layer that shows floating messages. It is placed directly under
// the blocker canvas (PlaceUnderBlockerCanvas), never shown through the UI manager, and
// answers Events::OnFloatingTextAnimationStart while enabled: it takes a message from the
// pool that the kind selects ("FloatingTextBlocker" for a kind without a pair), sets its
// text and starts it; the message returns to its pool when its animation ends. It takes no
// press. A message raised while it is disabled is lost.
#include "engine/tasks/Task.h"
#include "game/framework/uisystem/LayerBases.h"
#include "game/ui/floatingtext/FloatingTextTypeByPoolId.h"

#include <map>
#include <vector>

namespace UITypes {
// The template lies at "UI/Blocker/FloatingTextBlocker".
inline constexpr std::string_view FloatingTextBlockerPath = "UI/Blocker/FloatingTextBlocker";
} // namespace UITypes

class FloatingTextBlocker : public BlockerBase {
  public:
    // Set by the template; the first pair of a kind wins.
    std::vector<FloatingTextTypeByPoolId> floatingTextTypeByPoolIds;
    // Filled from the list when the component is created.
    std::map<FloatingTextType, std::string> floatingTextTypeToPoolId;

    void StartAnimation(const Events::OnFloatingTextAnimationStart& _event);

    // Once the UI manager is ready: a copy of the template as the last child of the blocker
    // canvas. Completes with the blocker, or null when the template or the canvas is missing
    // (logged).
    static engine::Task<FloatingTextBlocker*> PlaceUnderBlockerCanvas();

  protected:
    // Fills the dictionary; the layer's input blocker is not looked up (it takes no press).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
