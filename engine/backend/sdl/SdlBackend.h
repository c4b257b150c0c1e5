#pragma once
// The real platform: an SDL2 window and renderer, mouse, touch and keyboard input, the
// frame drawn through the main camera and the canvases, screenshots, and frame pacing.
// The screen size is the renderer's output in pixels (HiDPI aware). Construct one, check
// ok(), then Application::SetBackend before anything uses the touch layer (so events reach
// it in the frame they arrive). The backend must outlive the Application, whose audio it
// plays. Only one SdlBackend may exist at a time.
#include "engine/app/Backend.h"
#include "engine/backend/sdl/PixelBuffer.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace engine {

class Clock;

struct SdlOptions {
    int width = 540;
    int height = 960;
    std::string title = "stackserve";
    // No window on screen (tests, benchmarks).
    bool hidden = false;
    // The software renderer, whatever the platform offers (always under the offscreen video
    // driver).
    bool software = false;
    bool vsync = true;
    // A frame never reports more than this many seconds, however long it took.
    float maxDelta = 0.1f;
    Color background = Color::FromBytes(49, 77, 121);
};

class SdlBackend final : public Backend {
  public:
    // Uses the clock (kept by the caller) to measure frames.
    explicit SdlBackend(Clock& clock, SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when the window or renderer could not be made; error() says why.
    bool ok() const;
    const std::string& error() const;

    void Attach(Application& app) override;
    Vector2 ScreenSize() const override;
    // Seconds since the previous call, clamped to maxDelta; without vsync, or when vsync is
    // reported but frames come back faster than any display refreshes, it first waits out
    // the rest of a 60 Hz frame.
    float NextFrameDelta() override;

    // Feeds pending window, mouse, touch and key events to the application (its Input hook).
    void PollEvents();
    // Draws the scene and the canvases into the back buffer (its Render hook, before Present);
    // the scene not when an opaque full-screen picture covers it.
    void DrawFrame();
    void Present();

    // The frame drawn last (valid between DrawFrame and Present).
    PixelBuffer ReadPixels() const;
    // Writes the frame drawn last: PNG for a .png name, BMP for .bmp. Logs and returns false on failure.
    bool SaveScreenshot(const std::string& path) const;
    // Saves the next drawn frame before it is presented.
    void RequestScreenshot(std::string path);
    // Whether the last requested screenshot was written.
    bool screenshotWritten() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
