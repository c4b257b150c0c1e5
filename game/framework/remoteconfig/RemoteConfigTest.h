#pragma once
// Keyboard check of the remote configuration: A logs the loop start index, D the level names.
#include "engine/scene/Component.h"

class RemoteConfigTest : public engine::Component {
  protected:
    void Update() override;
};
