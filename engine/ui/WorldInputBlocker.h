#pragma once
// While enabled on an active object, no press reaches the world behind the UI (see
// UISystem::TakesPress); the UI itself still receives presses as usual. Put it on a screen
// that must keep the game from answering while it is shown, or on a cover that blocks all.
#include "engine/scene/Component.h"

namespace engine {

class WorldInputBlocker : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
