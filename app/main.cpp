// stackserve: runs the game in a window, or headless for a fixed number of frames, with an
// optional input script. Runs that must give the same result on any machine (headless,
// --frames, --script) step a fixed 1/60 s of game time per frame on a manual clock; a
// normal windowed run follows the real clock. A build with SDL makes two programs from
// this file: stackserve links no SDL and hands a run with a window over to
// stackserve-window beside it, so that a headless start loads no SDL library.
#include "content/MainScene.h"
#include "content/script/InputScript.h"
#include "content/script/ScriptPlayer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#if STACKSERVE_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#if defined(STACKSERVE_WINDOW_PROGRAM)
#include <climits>
#include <unistd.h>
#endif

namespace {

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::string dataDir;
    std::string screenshot;
    std::string scriptFile;
    std::optional<content::script::ScriptPlayer> script;
    // The window's (or the headless screen's) size in pixels.
    int width = 540;
    int height = 960;
};

constexpr float FixedStep = 1.0f / 60.0f;

void Usage() {
    std::fprintf(stderr, "usage: stackserve [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] "
                         "[--script FILE] [--window WxH]\n");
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

// "WxH", each a whole number from 1 to 16384.
bool ParseWindowSize(std::string_view v, Options& o) {
    constexpr int Largest = 16384;
    const std::size_t x = v.find('x');
    int w = 0, h = 0;
    auto whole = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return !part.empty() && error == std::errc() && end == part.data() + part.size() && out >= 1 &&
               out <= Largest;
    };
    if (x == std::string_view::npos || !whole(v.substr(0, x), w) || !whole(v.substr(x + 1), h)) {
        std::fprintf(stderr,
                     "stackserve: --window needs WIDTHxHEIGHT in pixels, each 1 to %d, not \"%.*s\"\n",
                     Largest, static_cast<int>(v.size()), v.data());
        return false;
    }
    o.width = w;
    o.height = h;
    return true;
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
        } else if (a == "--script") {
            if (!value(v)) {
                return false;
            }
            if (v.empty()) {
                std::fprintf(stderr, "stackserve: --script needs a file, not an empty text\n");
                return false;
            }
            o.scriptFile = v;
        } else if (a == "--window") {
            if (!value(v) || !ParseWindowSize(v, o)) {
                return false;
            }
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

// Runs --frames frames (600 by default), or with a script and no count until it ends.
int RunHeadless(Options& o) {
    engine::ManualClock clock;
    engine::HeadlessBackend backend(clock, FixedStep,
                                    {static_cast<float>(o.width), static_cast<float>(o.height)});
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
    engine::SdlOptions window;
    window.width = o.width;
    window.height = o.height;
    engine::SdlBackend backend(clock, window);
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

#if defined(STACKSERVE_WINDOW_PROGRAM)
// Replaces this process with the window program in the same directory, given the same
// arguments; returns only when that fails.
int RunWindowProgram(char** argv) {
    char self[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::fprintf(stderr, "stackserve: cannot find the window program: %s\n", std::strerror(errno));
        return 1;
    }
    std::string path(self, static_cast<size_t>(n));
    path = path.substr(0, path.rfind('/') + 1) + STACKSERVE_WINDOW_PROGRAM;
    std::fflush(nullptr);
    ::execv(path.c_str(), argv);
    std::fprintf(stderr, "stackserve: cannot start the window program %s: %s\n", path.c_str(),
                 std::strerror(errno));
    return 1;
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
#elif defined(STACKSERVE_WINDOW_PROGRAM)
    return RunWindowProgram(argv);
#else
    if (!options.screenshot.empty()) {
        std::fprintf(stderr, "stackserve: --screenshot needs the window, and this build has no SDL\n");
        return 2;
    }
    return RunHeadless(options);
#endif
}
