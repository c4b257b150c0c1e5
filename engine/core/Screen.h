#pragma once
// Screen size in pixels of the current Application's backend.
#include "engine/core/Application.h"

namespace engine {

class Screen {
  public:
    static int width() { return static_cast<int>(size().x); }
    static int height() { return static_cast<int>(size().y); }
    static Vector2 size() {
        Application* app = Application::Current();
        return app ? app->ScreenSize() : Vector2{540, 960};
    }
};

} // namespace engine
