#pragma once
// Keyboard test component of the analytics system; it reads the A key and does nothing more.
#include "engine/scene/Component.h"

class AnalyticsManagerTest : public engine::Component {
  protected:
    void Update() override;

  private:
    [[maybe_unused]] int _level = 0;
};
