#pragma once
// A headless application on a manual clock with the log captured.
#include "engine/app/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class HeadlessFixture : public ::testing::Test {
  protected:
    HeadlessFixture() {
        engine::Log::SetConsoleEnabled(false);
        engine::Log::AddSink(&log);
        app = std::make_unique<engine::Application>(&clock);
        app->SetBackend(&backend);
    }
    ~HeadlessFixture() override {
        app.reset();
        engine::Log::RemoveSink(&log);
        engine::Log::SetConsoleEnabled(true);
    }

    // Advances the manual clock by dt and runs one frame.
    void Step(float dt = 1.0f / 60.0f) {
        clock.Advance(dt * 1000.0);
        app->Tick(dt);
    }
    void Steps(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            Step(dt);
        }
    }
    // Steps until the condition holds (at most `limit` frames); the frames it took.
    template <typename F> int StepUntil(F condition, int limit = 600) {
        int frames = 0;
        while (!condition() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    int Frame() const { return app->time().frameCount; }

    engine::ManualClock clock;
    engine::HeadlessBackend backend{clock};
    engine::CaptureSink log;
    std::unique_ptr<engine::Application> app;
};

} // namespace testing_support
