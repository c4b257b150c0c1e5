// stackserve: runs the game in a window, or headless for a fixed number of frames.
#include "content/MainScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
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
    return RunHeadless(options);
}
