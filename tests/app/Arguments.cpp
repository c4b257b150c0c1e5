// The game's command line, run as a user would: arguments that cannot be used are refused
// with a message and exit code 2 before anything runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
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
// removes that variable); its standard error is kept, its standard output goes to the file
// given (when one is).
Outcome RunGame(std::vector<std::string> args, std::vector<std::string> environment = {},
                const std::string& outputFile = {}) {
    args.insert(args.begin(), STACKSERVE_BINARY);
    int fds[2];
    if (::pipe(fds) != 0) {
        return {};
    }
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        if (!outputFile.empty()) {
            int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, STDOUT_FILENO);
        }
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
        {{"--screenshot", ""}, "--screenshot needs a file, not an empty text"},
        {{"--script", ""}, "--script needs a file, not an empty text"},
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

// Only a regular file of at most 16 MB is read as a script: a directory ran nothing, a FIFO
// without a writer blocked for ever and /dev/zero read until memory ran out.
TEST_F(Arguments, ScriptThatIsNoRegularFileOrTooLargeIsRefused) {
    ASSERT_EQ(::mkfifo((base / "fifo").c_str(), 0600), 0);
    std::ofstream(base / "large") << "wait 1\n";
    fs::resize_file(base / "large", 17u * 1024u * 1024u);
    std::ofstream(base / "bad") << "wait 1\njump 3\n";
    const std::pair<std::string, std::string> cases[] = {
        {base.string(), "cannot read the script " + base.string() + ": it is not a regular file"},
        {(base / "fifo").string(), "it is not a regular file"},
        {"/dev/zero", "cannot read the script /dev/zero: it is not a regular file"},
        {(base / "large").string(), "it is larger than 16 MB"},
        {(base / "missing").string(), "the file does not exist"},
        {(base / "bad").string(), (base / "bad").string() + ": line 2: "},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        Outcome out = RunGame({"--headless", "--script", file, "--data-dir", (base / "data").string()});
        EXPECT_EQ(out.exitCode, 2);
        EXPECT_TRUE(out.errors.starts_with("stackserve: ")) << out.errors;
        EXPECT_NE(out.errors.find(message), std::string::npos) << out.errors;
    }
}

// A prefs.json that is a FIFO hung the start for ever, one linked to /dev/zero ended in
// bad_alloc: now the game starts on empty data, says so once and saves nothing over it.
TEST_F(Arguments, ASaveThatIsNoRegularFileIsLeftInPlaceAndTheGameStarts) {
    for (const char* kind : {"fifo", "link to /dev/zero"}) {
        SCOPED_TRACE(kind);
        const fs::path data = base / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        if (std::string(kind) == "fifo") {
            ASSERT_EQ(::mkfifo((data / "prefs.json").c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", data / "prefs.json");
        }
        Outcome out = RunGame({"--headless", "--frames", "400", "--data-dir", data.string()});
        EXPECT_EQ(out.exitCode, 0) << out.errors;
        const std::string said = (data / "prefs.json").string() + ": it is not a regular file";
        const std::size_t first = out.errors.find(said);
        EXPECT_NE(first, std::string::npos) << out.errors;
        EXPECT_EQ(out.errors.find(said, first + 1), std::string::npos) << "said once:\n" << out.errors;
        struct stat st {};
        ASSERT_EQ(::lstat((data / "prefs.json").c_str(), &st), 0);
        EXPECT_FALSE(S_ISREG(st.st_mode)) << "nothing was saved over it";
    }
}

TEST_F(Arguments, HelpPrintsTheUsageAndRunsNothing) {
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const fs::path output = base / "usage.txt";
        Outcome out = RunGame({help, "--data-dir", (base / "data").string()}, {}, output.string());
        EXPECT_EQ(out.exitCode, 0) << out.errors;
        EXPECT_EQ(out.errors, "");
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_TRUE(text.str().starts_with("usage: stackserve ")) << text.str();
        for (const char* option : {"--headless", "--frames", "--data-dir", "--screenshot", "--script"}) {
            EXPECT_NE(text.str().find(std::string("\n  ") + option), std::string::npos) << option;
        }
        EXPECT_FALSE(fs::exists(base / "data"));
    }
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
