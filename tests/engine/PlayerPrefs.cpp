#include "HeadlessFixture.h"

#include "engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

unsigned Mode(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777u;
}

std::vector<fs::path> DamagedFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.json.damaged-")) {
            out.push_back(entry.path());
        }
    }
    return out;
}

} // namespace

class PlayerPrefsTest : public testing_support::HeadlessFixture {
protected:
    PlayerPrefsTest() {
        std::string pattern = (fs::temp_directory_path() / "stackserve-prefs-XXXXXX").string();
        base = mkdtemp(pattern.data());
        dir = base / "data";
        previousDirectory = PlayerPrefs::Directory();
        PlayerPrefs::SetDirectory(dir);
    }
    ~PlayerPrefsTest() override {
        PlayerPrefs::SetDirectory(previousDirectory);
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    fs::path File() const { return dir / "prefs.json"; }

    fs::path base;
    fs::path dir;
    fs::path previousDirectory;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReload) {
    const std::string document = "{\"State\":{\"CurrentLevel\":3},\"text\":\"a \\\"quoted\\\" line\\n\"}";
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefsData.key"));
    EXPECT_EQ(PlayerPrefs::GetString("PlayerPrefsData.key", "none"), "none");
    PlayerPrefs::SetString("PlayerPrefsData.key", document);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("unicode", "5 \xE2\x82\xAC f\xC3\xBCr M\xC3\xBCller");
    PlayerPrefs::SetString("gone", "soon");
    PlayerPrefs::DeleteKey("gone");
    EXPECT_FALSE(fs::exists(dir)) << "nothing is written before Save";

    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("unsaved", "lost on reload");
    PlayerPrefs::SetDirectory(dir);

    EXPECT_EQ(PlayerPrefs::GetString("PlayerPrefsData.key"), document);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "fallback"), "");
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "5 \xE2\x82\xAC f\xC3\xBCr M\xC3\xBCller");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetDirectory(dir);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefsData.key"));
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
}

TEST_F(PlayerPrefsTest, SaveBeforeAnyReadKeepsStoredValues) {
    PlayerPrefs::SetString("kept", "yes");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetDirectory(dir);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetDirectory(dir);
    EXPECT_EQ(PlayerPrefs::GetString("kept"), "yes");
}

TEST_F(PlayerPrefsTest, FileIsPrivateToTheUser) {
    fs::create_directories(dir);
    // A temporary file left behind by a crash, with a wider mode.
    WriteText(dir / "prefs.json.tmp", "partial");
    ::chmod((dir / "prefs.json.tmp").c_str(), 0666);
    PlayerPrefs::SetString("k", "v");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Mode(File()), 0600u);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));

    PlayerPrefs::SetDirectory(base / "fresh" / "nested");
    PlayerPrefs::SetString("k", "v");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Mode(base / "fresh" / "nested"), 0700u);
    EXPECT_EQ(Mode(base / "fresh" / "nested" / "prefs.json"), 0600u);
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndReported) {
    const std::vector<std::string> damaged = {
        "not json at all", "", "[\"a\", \"b\"]", "{\"a\": 1}", "{\"a\": \"b\"", "{\"a\": \"\xFF\xFE\"}",
    };
    fs::create_directories(dir);
    for (const std::string& text : damaged) {
        SCOPED_TRACE("contents: " + text);
        WriteText(File(), text);
        std::vector<fs::path> before = DamagedFiles(dir);
        log.Clear();
        PlayerPrefs::SetDirectory(dir);

        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetString("a", "fallback"), "fallback");
        std::vector<fs::path> after = DamagedFiles(dir);
        ASSERT_EQ(after.size(), before.size() + 1);
        fs::path moved;
        for (const fs::path& p : after) {
            if (std::find(before.begin(), before.end(), p) == before.end()) {
                moved = p;
            }
        }
        EXPECT_EQ(ReadText(moved), text) << "the damaged contents are kept";
        EXPECT_FALSE(fs::exists(File())) << "nothing is written before Save";
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
        const std::string& warning = log.Entries().back().message;
        EXPECT_NE(warning.find(File().string() + " "), std::string::npos) << warning;
        EXPECT_NE(warning.find(moved.string()), std::string::npos) << warning;
    }

    PlayerPrefs::SetString("a", "fresh");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetDirectory(dir);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "fresh");
}

TEST_F(PlayerPrefsTest, SaveFailureIsReportedWithPathAndReason) {
    WriteText(base / "plain-file", "x");
    PlayerPrefs::SetDirectory(base / "plain-file" / "data");
    PlayerPrefs::SetString("k", "v");
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& error = log.Entries().back().message;
    EXPECT_NE(error.find((base / "plain-file").string()), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

TEST_F(PlayerPrefsTest, ValueThatCannotBeWrittenFailsTheSaveAndKeepsTheFile) {
    PlayerPrefs::SetString("k", "stored");
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto stored = ReadText(File());
    PlayerPrefs::SetString("k", "not UTF-8: \xFF\xFE");
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Entries().back().message.find(File().string()), std::string::npos);
    EXPECT_EQ(ReadText(File()), stored);
}

TEST(PlayerPrefsDefaults, DefaultDirectoryFollowsTheEnvironment) {
    auto keep = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) {
            ::setenv(name, v->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    };
    const auto xdg = keep("XDG_DATA_HOME");
    const auto home = keep("HOME");

    struct Case {
        const char* xdg;  // null: unset
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/stackserve"},
        {nullptr, "/home/u", "/home/u/.local/share/stackserve"},
        {"", "/home/u", "/home/u/.local/share/stackserve"},
        {"relative/dir", "/home/u", "/home/u/.local/share/stackserve"},
    };
    for (const Case& c : cases) {
        restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(PlayerPrefs::DefaultDirectory(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

namespace {

// Lengths vary a lot so that a torn write could not look like a whole value.
std::string ValueFor(int round, uint32_t i) {
    std::string v = "value-" + std::to_string(round) + "-" + std::to_string(i);
    v.append((i * 2654435761u) % 6007u, static_cast<char>('a' + i % 26));
    return v;
}

} // namespace

TEST_F(PlayerPrefsTest, KillDuringSaveLeavesOldOrNewContents) {
    constexpr int kRounds = 220;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> pauseMicros(200, 4000);
    std::string previous;  // what the file held after the last round; empty before any save

    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            PlayerPrefs::SetDirectory(dir);
            for (uint32_t i = 0;; ++i) {
                PlayerPrefs::SetString("key", ValueFor(round, i));
                if (!PlayerPrefs::Save()) {
                    ::_exit(3);
                }
                // Tells the parent which save completed.
                if (::write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) {
                    ::_exit(4);
                }
            }
        }
        ::close(fds[1]);

        int64_t last = -1;
        auto readReport = [&] {
            uint32_t i = 0;
            ssize_t n = ::read(fds[0], &i, sizeof i);
            if (n == static_cast<ssize_t>(sizeof i)) {
                last = i;
                return true;
            }
            return false;
        };
        // Every other round waits for a first save, so kills land both before and after one.
        if (round % 2 == 1) {
            readReport();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped on its own in round " << round << " (status " << status << ")";
        while (readReport()) {
        }
        ::close(fds[0]);

        SCOPED_TRACE("round " + std::to_string(round) + ", last completed save " + std::to_string(last));
        std::optional<std::string> text = ReadText(File());
        if (!text) {
            ASSERT_TRUE(previous.empty() && last < 0) << "the file vanished after a completed save";
            continue;
        }
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(json.is_object()) << "torn file of " << text->size() << " bytes";
        ASSERT_EQ(json.size(), 1u);
        ASSERT_TRUE(json.contains("key") && json["key"].is_string());
        std::string value = json["key"].get<std::string>();
        std::vector<std::string> allowed;
        if (last < 0) {
            allowed = {previous, ValueFor(round, 0)};
        } else {
            auto completed = static_cast<uint32_t>(last);
            allowed = {ValueFor(round, completed), ValueFor(round, completed + 1)};
        }
        ASSERT_NE(std::find(allowed.begin(), allowed.end(), value), allowed.end())
            << "unexpected value starting " << value.substr(0, 24);
        previous = value;
    }
    EXPECT_TRUE(DamagedFiles(dir).empty());
    EXPECT_EQ(Mode(File()), 0600u);
}
