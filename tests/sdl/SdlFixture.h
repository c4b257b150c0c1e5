#pragma once
// An application on the SDL backend with the software renderer in a hidden 540 x 960
// window, on a manual clock, with the log captured. CTest runs it under
// SDL_VIDEODRIVER=offscreen; it is set here too when missing so a bare run needs no display.
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

inline engine::SdlOptions TestWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SdlOptions o;
    o.hidden = true;
    o.software = true;
    o.vsync = false;
    return o;
}

class SdlFixture : public ::testing::Test {
  protected:
    explicit SdlFixture(const engine::SdlOptions& options = TestWindow()) {
        engine::Log::SetConsoleEnabled(false);
        engine::Log::AddSink(&log);
        backend = std::make_unique<engine::SdlBackend>(clock, options);
        app = std::make_unique<engine::Application>(&clock);
        app->SetBackend(backend.get());
    }
    ~SdlFixture() override {
        app.reset();
        backend.reset();
        engine::Log::RemoveSink(&log);
        engine::Log::SetConsoleEnabled(true);
    }
    void SetUp() override { ASSERT_TRUE(backend->ok()) << backend->error(); }

    void Step(float dt = 1.0f / 60.0f) {
        clock.Advance(dt * 1000.0);
        app->Tick(dt);
    }

    // Steps a frame, draws it and reads it back; with STACKSERVE_SHOTS=DIR set it is also
    // saved there as NAME.png, for a look.
    engine::PixelBuffer Frame(const std::string& name) {
        Step();
        backend->DrawFrame();
        if (const char* dir = std::getenv("STACKSERVE_SHOTS")) {
            backend->SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string());
        }
        return backend->ReadPixels();
    }

    engine::ManualClock clock;
    engine::CaptureSink log;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Application> app;
};

} // namespace testing_support
