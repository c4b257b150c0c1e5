// The game's command line, run as a user would: arguments that cannot be used are refused
// with a message and exit code 2 before anything runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

// Runs the game with the arguments (and extra environment entries, where a bare name
// removes that variable); its standard error is kept.
Outcome RunGame(std::vector<std::string> args, std::vector<std::string> environment = {}) {
    args.insert(args.begin(), STACKSERVE_BINARY);
    int fds[2];
    if (::pipe(fds) != 0) {
        return {};
    }
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        for (const std::string& entry : environment) {
            if (entry.find('=') == std::string::npos) {
                ::unsetenv(entry.c_str());
            } else {
                ::putenv(const_cast<char*>(entry.c_str()));
            }
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    Outcome out;
    char buffer[1024];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        out.errors.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class Arguments : public ::testing::Test {
  protected:
    Arguments() {
        std::string pattern = (fs::temp_directory_path() / "stackserve-arguments-XXXXXX").string();
        base = ::mkdtemp(pattern.data());
    }
    ~Arguments() override {
        std::error_code ec;
        fs::remove_all(base, ec);
    }
    fs::path base;
};

TEST_F(Arguments, UnusableValuesAreRefusedWithAMessageAndExitCodeTwo) {
    std::ofstream(base / "plain-file") << "x";
    const std::string file = (base / "plain-file").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--frames", "99999999999"},
         "--frames needs a whole number from 0 to 2147483647, not \"99999999999\""},
        {{"--frames", ""}, "--frames needs a whole number from 0 to 2147483647, not \"\""},
        {{"--frames", "-1"}, "not \"-1\""},
        {{"--frames", "12x"}, "not \"12x\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--data-dir", file}, "--data-dir " + file + " is not a directory"},
        {{"--data-dir", file + "/data"}, "--data-dir " + file + "/data cannot be used: Not a directory"},
        {{"--data-dir", ""}, "--data-dir needs a directory"},
        {{"--speed", "2"}, "unknown argument \"--speed\""},
        {{"--window", "1280"}, "--window needs WIDTHxHEIGHT in pixels, each 1 to 16384, not \"1280\""},
        {{"--window", "0x720"}, "not \"0x720\""},
        {{"--window", "1280x720x"}, "not \"1280x720x\""},
        {{"--window", "x720"}, "not \"x720\""},
        {{"--window", "20000x720"}, "not \"20000x720\""},
        {{"--window"}, "--window needs a value"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::PrintToString(args));
        Outcome out = RunGame(args);
        EXPECT_EQ(out.exitCode, 2);
        EXPECT_TRUE(out.errors.starts_with("stackserve: ")) << out.errors;
        EXPECT_NE(out.errors.find(c.message), std::string::npos) << out.errors;
    }
    EXPECT_FALSE(fs::exists(base / "plain-file" / "prefs.json"));
}

TEST_F(Arguments, UsableValuesRun) {
    const std::string dir = (base / "data").string();
    for (const char* frames : {"0", "3", "0003"}) {
        SCOPED_TRACE(frames);
        Outcome out = RunGame({"--headless", "--frames", frames, "--data-dir", dir});
        EXPECT_EQ(out.exitCode, 0) << out.errors;
    }
    Outcome out = RunGame({"--headless", "--frames", "3", "--data-dir", dir, "--window", "1280x720"});
    EXPECT_EQ(out.exitCode, 0) << out.errors;
}

// The dynamic loader lists what it loads (LD_DEBUG=libs): a headless run loads no SDL
// library, so that its start is not spent resolving them.
TEST_F(Arguments, AHeadlessRunLoadsNoSdlLibrary) {
    Outcome out =
        RunGame({"--headless", "--frames", "1", "--data-dir", (base / "data").string()}, {"LD_DEBUG=libs"});
    EXPECT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_NE(out.errors.find("libstdc++"), std::string::npos) << "the loader listed nothing:\n"
                                                               << out.errors;
    EXPECT_EQ(out.errors.find("libSDL2"), std::string::npos) << out.errors;
}

#if STACKSERVE_HAS_WINDOW
// A run with a window is handed to the window program, which saves the screenshot.
TEST_F(Arguments, AWindowedRunIsHandedToTheWindowProgram) {
    const fs::path shot = base / "shot.png";
    // The software renderer on plain memory, as the SDL tests use: otherwise a GL driver is
    // loaded, whose own allocations the sanitizer build's leak check reports.
    Outcome out =
        RunGame({"--frames", "2", "--screenshot", shot.string(), "--data-dir", (base / "data").string()},
                {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                 "SDL_FRAMEBUFFER_ACCELERATION=0"});
    EXPECT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_TRUE(fs::exists(shot)) << out.errors;
}

// The picture has the size --window asks for (the PNG header holds width and height).
TEST_F(Arguments, TheWindowHasTheSizeAskedFor) {
    const fs::path shot = base / "wide.png";
    Outcome out = RunGame({"--frames", "2", "--window", "1280x720", "--screenshot", shot.string(),
                           "--data-dir", (base / "data").string()},
                          {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                           "SDL_FRAMEBUFFER_ACCELERATION=0"});
    ASSERT_EQ(out.exitCode, 0) << out.errors;
    std::ifstream in(shot, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto u32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(u32(16), 1280);
    EXPECT_EQ(u32(20), 720);
}

// Without a display SDL would quietly pick a driver that shows nothing: the game says so
// and stops; asking for that driver on purpose still runs.
TEST_F(Arguments, NoDisplayIsReportedUnlessTheOffscreenDriverIsAskedFor) {
    const std::string dir = (base / "data").string();
    Outcome out = RunGame({"--frames", "2", "--data-dir", dir},
                          {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                           "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
    EXPECT_EQ(out.exitCode, 1);
    EXPECT_NE(out.errors.find("stackserve: no display"), std::string::npos) << out.errors;
    out = RunGame({"--frames", "2", "--data-dir", dir},
                  {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                   "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
    EXPECT_EQ(out.exitCode, 0) << out.errors;
}
#endif

} // namespace
