#pragma once
// Screen size in pixels of the current Application's backend.
#include "engine/core/AppServices.h"
#include "engine/math/Vector2.h"

namespace engine {

// What reports the screen size to Screen; the Application provides one.
class ScreenSource {
  public:
    virtual ~ScreenSource() = default;
    virtual Vector2 ScreenSize() const = 0;
};

class Screen {
  public:
    static int width() { return static_cast<int>(size().x); }
    static int height() { return static_cast<int>(size().y); }
    static Vector2 size() {
        AppServices* services = AppServices::Current();
        ScreenSource* source = services ? services->Find<ScreenSource>() : nullptr;
        return source ? source->ScreenSize() : Vector2{540, 960};
    }
};

} // namespace engine
