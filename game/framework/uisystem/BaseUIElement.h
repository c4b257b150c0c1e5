#pragma once
// A part of a screen that the screen drives itself: set up, per-frame work, release.
#include "engine/scene/Component.h"

class BaseUIElement : public engine::Component {
  public:
    virtual void Process() {}
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};
