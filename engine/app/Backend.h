#pragma once
// What a platform backend provides to the Application: events in, pixels out.
#include "engine/math/Vector2.h"

namespace engine {

class Application;

class Backend {
  public:
    virtual ~Backend() = default;
    // Installs the backend's frame hooks on the application.
    virtual void Attach(Application& app) = 0;
    // Screen size in pixels.
    virtual Vector2 ScreenSize() const = 0;
    // Seconds of the frame about to run (a real backend paces and measures).
    virtual float NextFrameDelta() = 0;
};

} // namespace engine
