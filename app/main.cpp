// stackserve: runs the game in a window, or headless for a fixed number of frames, with an
// optional input script. Runs that must give the same result on any machine (headless,
// --frames, --script) step a fixed 1/60 s of game time per frame on a manual clock; a
// normal windowed run follows the real clock.
#include "content/MainScene.h"
#include "content/script/InputScript.h"
#include "content/script/ScriptPlayer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#if STACKSERVE_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::string dataDir;
    std::string screenshot;
    std::string scriptFile;
    std::optional<content::script::ScriptPlayer> script;
};

constexpr float FixedStep = 1.0f / 60.0f;

void Usage() {
    std::fprintf(stderr, "usage: stackserve [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] "
                         "[--script FILE]\n");
}

// Reads and checks the script; false (after saying why) when it cannot be used.
bool LoadScript(Options& o) {
    std::ifstream in(o.scriptFile, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "stackserve: cannot read the script %s\n", o.scriptFile.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    content::script::ParsedScript parsed = content::script::ParseScript(text.str());
    if (parsed.error) {
        std::fprintf(stderr, "stackserve: %s: %s\n", o.scriptFile.c_str(), parsed.error->Text().c_str());
        return false;
    }
    o.script.emplace(std::move(parsed.actions));
    return true;
}

// 1 when the script stopped on an action it could not carry out.
int ScriptFailed(const Options& o) {
    if (o.script && o.script->error()) {
        std::fprintf(stderr, "stackserve: %s: %s\n", o.scriptFile.c_str(), o.script->error()->Text().c_str());
        return 1;
    }
    return 0;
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
        } else if (a == "--script" && value(v)) {
            o.scriptFile = v;
        } else {
            return false;
        }
    }
    return true;
}

// Runs --frames frames (600 by default), or with a script and no count until it ends.
int RunHeadless(Options& o) {
    engine::ManualClock clock;
    engine::HeadlessBackend backend(clock, FixedStep);
    engine::Application app(&clock);
    app.SetBackend(&backend);
    content::BuildMainScene();
    const bool untilScriptEnds = o.script && !o.frames;
    const int frames = o.frames.value_or(600);
    for (int i = 0; (untilScriptEnds ? !o.script->Finished() : i < frames) && !app.QuitRequested(); ++i) {
        const float dt = backend.NextFrameDelta();
        if (o.script) {
            o.script->BeforeFrame(dt);
        }
        app.Tick(dt);
    }
    return ScriptFailed(o);
}

#if STACKSERVE_HAS_SDL
// Runs in a window until it is closed, or for --frames frames; with --screenshot the last
// frame is saved (after one frame when neither a count nor a script is given). With a
// script and no count, the run ends with the script when a screenshot is asked for, and
// otherwise stays open. --frames and --script step fixed frames; otherwise the real clock
// runs and the backend paces the frames.
int RunWindow(Options& o) {
    const bool fixed = o.frames || o.script;
    engine::RealClock realClock;
    engine::ManualClock manualClock;
    engine::Clock& clock = fixed ? static_cast<engine::Clock&>(manualClock) : realClock;
    engine::SdlBackend backend(clock);
    if (!backend.ok()) {
        std::fprintf(stderr, "stackserve: %s\n", backend.error().c_str());
        return 1;
    }
    engine::Application app(&clock);
    app.SetBackend(&backend);
    content::BuildMainScene();
    std::optional<int> frames = o.frames;
    if (!frames && !o.script && !o.screenshot.empty()) {
        frames = 1;
    }
    const bool endWithScript = o.script && !frames && !o.screenshot.empty();
    for (int i = 0; (!frames || i < *frames) && !app.QuitRequested(); ++i) {
        float dt = FixedStep;
        if (fixed) {
            manualClock.Advance(FixedStep * 1000.0);
        } else {
            dt = backend.NextFrameDelta();
        }
        if (o.script) {
            o.script->BeforeFrame(dt);
            if (o.script->error()) {
                break;
            }
        }
        const bool last = (frames && i + 1 == *frames) || (endWithScript && o.script->Finished());
        if (!o.screenshot.empty() && last) {
            backend.RequestScreenshot(o.screenshot);
        }
        app.Tick(dt);
        if (endWithScript && last) {
            break;
        }
    }
    if (int failed = ScriptFailed(o)) {
        return failed;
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
    if (!options.scriptFile.empty() && !LoadScript(options)) {
        return 2;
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
