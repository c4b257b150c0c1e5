// stackserve: runs the game in a window, or headless for a fixed number of frames.
#include "content/MainScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#if STACKSERVE_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::string dataDir;
    std::string screenshot;
};

void Usage() {
    std::fprintf(stderr, "usage: stackserve [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE]\n");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && value(v)) {
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (*end != '\0' || n < 0) {
                return false;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--data-dir" && value(v)) {
            o.dataDir = v;
        } else if (a == "--screenshot" && value(v)) {
            o.screenshot = v;
        } else {
            return false;
        }
    }
    return true;
}

int RunHeadless(const Options& o) {
    engine::ManualClock clock;
    engine::HeadlessBackend backend(clock);
    engine::Application app(&clock);
    app.SetBackend(&backend);
    content::BuildMainScene();
    int frames = o.frames.value_or(600);
    for (int i = 0; i < frames && !app.QuitRequested(); ++i) {
        app.Tick(backend.NextFrameDelta());
    }
    return 0;
}

#if STACKSERVE_HAS_SDL
// Runs in a window on the real clock until it is closed, or for --frames frames; with
// --screenshot the last frame is saved (after one frame when no count is given).
int RunWindow(const Options& o) {
    engine::RealClock clock;
    engine::SdlBackend backend(clock);
    if (!backend.ok()) {
        std::fprintf(stderr, "stackserve: %s\n", backend.error().c_str());
        return 1;
    }
    engine::Application app(&clock);
    app.SetBackend(&backend);
    content::BuildMainScene();
    std::optional<int> frames = o.frames;
    if (!frames && !o.screenshot.empty()) {
        frames = 1;
    }
    for (int i = 0; (!frames || i < *frames) && !app.QuitRequested(); ++i) {
        if (!o.screenshot.empty() && i + 1 == *frames) {
            backend.RequestScreenshot(o.screenshot);
        }
        app.Tick(backend.NextFrameDelta());
    }
    if (!o.screenshot.empty() && !backend.screenshotWritten()) {
        std::fprintf(stderr, "stackserve: no screenshot written to %s\n", o.screenshot.c_str());
        return 1;
    }
    return 0;
}
#endif

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    if (!options.dataDir.empty()) {
        engine::PlayerPrefs::SetDirectory(options.dataDir);
    }
    if (options.headless) {
        if (!options.screenshot.empty()) {
            std::fprintf(stderr, "stackserve: --screenshot needs the window, not --headless\n");
            return 2;
        }
        return RunHeadless(options);
    }
#if STACKSERVE_HAS_SDL
    return RunWindow(options);
#else
    if (!options.screenshot.empty()) {
        std::fprintf(stderr, "stackserve: --screenshot needs the window, and this build has no SDL\n");
        return 2;
    }
    return RunHeadless(options);
#endif
}
