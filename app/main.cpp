// stackserve: runs the game in a window, or headless for a fixed number of frames.
#include "content/MainScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#if STACKSERVE_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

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

// False, with the reason printed, when the arguments cannot be used.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "stackserve: %s needs a value\n", argv[i]);
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) {
                return false;
            }
            int n = 0;
            auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (v.empty() || error != std::errc() || end != v.data() + v.size() || n < 0) {
                std::fprintf(stderr, "stackserve: --frames needs a whole number from 0 to %d, not \"%s\"\n",
                             std::numeric_limits<int>::max(), v.c_str());
                return false;
            }
            o.frames = n;
        } else if (a == "--data-dir") {
            if (!value(v)) {
                return false;
            }
            if (v.empty()) {
                std::fprintf(stderr, "stackserve: --data-dir needs a directory, not an empty text\n");
                return false;
            }
            o.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) {
                return false;
            }
            o.screenshot = v;
        } else {
            std::fprintf(stderr, "stackserve: unknown argument \"%s\"\n", argv[i]);
            return false;
        }
    }
    return true;
}

// A data directory that exists must be a directory; a missing one is made at the first save.
bool CheckDataDirectory(const std::string& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return true;
        }
        std::fprintf(stderr, "stackserve: --data-dir %s is not a directory\n", dir.c_str());
        return false;
    }
    if (errno == ENOENT) {
        return true;
    }
    std::fprintf(stderr, "stackserve: --data-dir %s cannot be used: %s\n", dir.c_str(), std::strerror(errno));
    return false;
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
        if (!CheckDataDirectory(options.dataDir)) {
            return 2;
        }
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
