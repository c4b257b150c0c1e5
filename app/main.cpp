// stackserve: runs the game in a window, or headless for a fixed number of frames, with an
// optional input script. Runs that must give the same result on any machine (headless,
// --frames, --script) step a fixed 1/60 s of game time per frame on a manual clock; a
// normal windowed run follows the real clock. A build with SDL makes two programs from
// this file: stackserve links no SDL and hands a run with a window over to
// stackserve-window beside it, so that a headless start loads no SDL library.
#include "app/CommandLine.h"
#include "content/MainScene.h"
#include "content/script/InputScript.h"
#include "content/script/ScriptPlayer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#if STACKSERVE_HAS_SDL
#include "engine/backend/sdl/SdlBackend.h"
#endif
#include "engine/app/Application.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#if defined(STACKSERVE_WINDOW_PROGRAM)
#include <climits>
#include <unistd.h>
#endif

namespace {

// The options with the script they name, read and checked.
struct Run {
    app::Options options;
    std::optional<content::script::ScriptPlayer> script;
};

constexpr float FixedStep = 1.0f / 60.0f;

// Reads and checks the script; false (after saying why) when it cannot be used. Only a
// regular file is read (a pipe or a device could block or never end), and at most 16 MB.
bool LoadScript(Run& run) {
    const std::string& file = run.options.scriptFile;
    engine::FileRead read = engine::ReadRegularFile(file);
    if (!read.ok()) {
        std::fprintf(stderr, "stackserve: cannot read the script %s: %s\n", file.c_str(),
                     read.Reason().c_str());
        return false;
    }
    content::script::ParsedScript parsed = content::script::ParseScript(read.text);
    if (parsed.error) {
        std::fprintf(stderr, "stackserve: %s: %s\n", file.c_str(), parsed.error->Text().c_str());
        return false;
    }
    run.script.emplace(std::move(parsed.actions));
    return true;
}

// 1 when the script stopped on an action it could not carry out.
int ScriptFailed(const Run& run) {
    if (run.script && run.script->error()) {
        std::fprintf(stderr, "stackserve: %s: %s\n", run.options.scriptFile.c_str(),
                     run.script->error()->Text().c_str());
        return 1;
    }
    return 0;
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
int RunHeadless(Run& run) {
    const app::Options& o = run.options;
    engine::ManualClock clock;
    engine::HeadlessBackend backend(clock, FixedStep,
                                    {static_cast<float>(o.width), static_cast<float>(o.height)});
    engine::Application app(&clock);
    app.SetBackend(&backend);
    content::BuildMainScene();
    const bool untilScriptEnds = run.script && !o.frames;
    const int frames = o.frames.value_or(600);
    for (int i = 0; (untilScriptEnds ? !run.script->Finished() : i < frames) && !app.QuitRequested(); ++i) {
        const float dt = backend.NextFrameDelta();
        if (run.script) {
            run.script->BeforeFrame(dt);
        }
        app.Tick(dt);
    }
    return ScriptFailed(run);
}

#if STACKSERVE_HAS_SDL
// Runs in a window until it is closed, or for --frames frames; with --screenshot the last
// frame is saved (after one frame when neither a count nor a script is given). With a
// script and no count, the run ends with the script when a screenshot is asked for, and
// otherwise stays open. --frames and --script step fixed frames; otherwise the real clock
// runs and the backend paces the frames.
int RunWindow(Run& run) {
    const app::Options& o = run.options;
    const bool fixed = o.frames || run.script;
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
    if (!frames && !run.script && !o.screenshot.empty()) {
        frames = 1;
    }
    const bool endWithScript = run.script && !frames && !o.screenshot.empty();
    for (int i = 0; (!frames || i < *frames) && !app.QuitRequested(); ++i) {
        float dt = FixedStep;
        if (fixed) {
            manualClock.Advance(FixedStep * 1000.0);
        } else {
            dt = backend.NextFrameDelta();
        }
        if (run.script) {
            run.script->BeforeFrame(dt);
            if (run.script->error()) {
                break;
            }
        }
        const bool last = (frames && i + 1 == *frames) || (endWithScript && run.script->Finished());
        if (!o.screenshot.empty() && last) {
            backend.RequestScreenshot(o.screenshot);
        }
        app.Tick(dt);
        if (endWithScript && last) {
            break;
        }
    }
    if (int failed = ScriptFailed(run)) {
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
    app::ParsedArguments parsed = app::ParseArguments(argc, argv);
    if (parsed.error) {
        std::fprintf(stderr, "stackserve: %s\n%s", parsed.error->c_str(), app::UsageText().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    Run run{std::move(parsed.options), std::nullopt};
    const app::Options& options = run.options;
    if (!options.dataDir.empty()) {
        if (!CheckDataDirectory(options.dataDir)) {
            return 2;
        }
        engine::PlayerPrefs::SetDirectory(options.dataDir);
    }
    if (!options.scriptFile.empty() && !LoadScript(run)) {
        return 2;
    }
    if (options.headless) {
        if (!options.screenshot.empty()) {
            std::fprintf(stderr, "stackserve: --screenshot needs the window, not --headless\n");
            return 2;
        }
        return RunHeadless(run);
    }
#if STACKSERVE_HAS_SDL
    return RunWindow(run);
#elif defined(STACKSERVE_WINDOW_PROGRAM)
    return RunWindowProgram(argv);
#else
    if (!options.screenshot.empty()) {
        std::fprintf(stderr, "stackserve: --screenshot needs the window, and this build has no SDL\n");
        return 2;
    }
    return RunHeadless(run);
#endif
}
