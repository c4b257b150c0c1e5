#pragma once
// No window and no sound: a fixed screen size and a fixed frame time on a manual clock,
// so a run is the same every time.
#include "engine/app/Backend.h"
#include "engine/time/Clock.h"

namespace engine {

class HeadlessBackend final : public Backend {
  public:
    explicit HeadlessBackend(ManualClock& clock, float frameSeconds = 1.0f / 60.0f,
                             Vector2 screen = {540, 960})
        : _clock(clock), _frameSeconds(frameSeconds), _screen(screen) {}

    void Attach(Application&) override {}
    Vector2 ScreenSize() const override { return _screen; }
    float NextFrameDelta() override {
        _clock.Advance(_frameSeconds * 1000.0);
        return _frameSeconds;
    }

  private:
    ManualClock& _clock;
    float _frameSeconds;
    Vector2 _screen;
};

} // namespace engine
