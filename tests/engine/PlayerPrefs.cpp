/*
 * Exercises stored preferences on real files: reloads, damaged or unreadable contents, failed
 * writes, kills in mid-save and two processes sharing a directory. The fixture gives each test a
 * fresh temporary directory, and calling SetDirectory again, even with the same path, stands for a
 * restart because it drops the values in memory. Tests then compare the values read back, the
 * files on disk and the number of log entries. Work that needs a process of its own is forked;
 * those children report through pipes or files and end by _exit or a kill, so the test's teardown
 * runs in the parent alone.
 */
#include "FullDisk.h"
#include "HeadlessFixture.h"

#include "engine/prefs/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives nullopt, which keeps a missing file apart from one with no
// contents.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    // Inserting a buffer with no characters sets failbit on text, but str() still gives the right
    // result.
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the contents are written out
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}

unsigned Mode(const fs::path& path) {
    struct stat st {};
    // If stat fails the test is marked as failed and the zeroed struct makes the result 0.
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777u;
}

// The directory must exist, or the iterator throws. Its order is unspecified, so callers count the
// results or search them.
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
        // mkdtemp replaces the X characters in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "stackserve-prefs-XXXXXX").string();
        base = mkdtemp(pattern.data());
        // The data directory is named but not created, so tests can see that nothing exists before
        // the first Save.
        dir = base / "data";
        previousDirectory = PlayerPrefs::Directory();
        PlayerPrefs::SetDirectory(dir);
    }
    ~PlayerPrefsTest() override {
        // PlayerPrefs is moved off the directory before the directory is deleted.
        PlayerPrefs::SetDirectory(previousDirectory);
        // With an error code, a removal that fails does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(base, ec);
    }

    fs::path File() const { return dir / "prefs.json"; }

    fs::path base;
    fs::path dir;
    fs::path previousDirectory;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReload) {
    // The value is itself JSON with quotes, backslashes and a newline, so it must survive being
    // escaped inside the JSON file.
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
    // Set after Save, so the reload on the next line must lose it.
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
    // Nothing was read or set since the reload, so a save that wrote only what is in memory would
    // wipe the stored key.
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
    // The leftover's 0666 must not carry over to the saved file.
    EXPECT_EQ(Mode(File()), 0600u);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));

    PlayerPrefs::SetDirectory(base / "fresh" / "nested");
    PlayerPrefs::SetString("k", "v");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Directories that Save has to create are closed to other users as well.
    EXPECT_EQ(Mode(base / "fresh" / "nested"), 0700u);
    EXPECT_EQ(Mode(base / "fresh" / "nested" / "prefs.json"), 0600u);
}

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndReported) {
    // The cases cover text that is no JSON, a document that is not an object, a value that is not
    // a string, an object cut short and bytes that are not UTF-8.
    const std::vector<std::string> damaged = {
        "not json at all", "", "[\"a\", \"b\"]", "{\"a\": 1}", "{\"a\": \"b\"", "{\"a\": \"\xFF\xFE\"}",
    };
    fs::create_directories(dir);
    for (const std::string& text : damaged) {
        SCOPED_TRACE("contents: " + text);
        WriteText(File(), text);
        // Files set aside by earlier cases stay in the directory, so the new one is found by
        // comparing the lists before and after.
        std::vector<fs::path> before = DamagedFiles(dir);
        log.Clear();
        PlayerPrefs::SetDirectory(dir);

        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetString("a", "fallback"), "fallback");
        std::vector<fs::path> after = DamagedFiles(dir);
        // Growth by exactly one shows that each damaged file gets its own name and replaces no
        // earlier one.
        ASSERT_EQ(after.size(), before.size() + 1);
        fs::path moved;
        for (const fs::path& p : after) {
            if (std::find(before.begin(), before.end(), p) == before.end()) {
                moved = p;
            }
        }
        EXPECT_EQ(ReadText(moved), text) << "the damaged contents are kept";
        EXPECT_FALSE(fs::exists(File())) << "nothing is written before Save";
        // Two reads were made, yet the damage is reported once.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
        const std::string& warning = log.Entries().back().message;
        // The space after the path matters: the moved file's name begins with the same path, so
        // without it that name alone would satisfy the search.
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
    // A plain file stands where a parent directory is needed. That fails for root too, which a
    // closed mode would not.
    PlayerPrefs::SetDirectory(base / "plain-file" / "data");
    PlayerPrefs::SetString("k", "v");
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& error = log.Entries().back().message;
    EXPECT_NE(error.find((base / "plain-file").string()), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

TEST_F(PlayerPrefsTest, InvalidUtf8IsSavedReplacedWithOneWarningNamingTheKey) {
    PlayerPrefs::SetString("k", "stored");
    // The bytes FF and FE occur nowhere in valid UTF-8.
    PlayerPrefs::SetString("bad", "not UTF-8: \xFF\xFE!");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_NE(log.Entries().back().message.find("\"bad\""), std::string::npos)
        << log.Entries().back().message;

    // Later saves still work, and the same key is not reported again.
    PlayerPrefs::SetString("k", "changed");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    PlayerPrefs::SetDirectory(dir);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "changed");
    // Each bad byte becomes its own U+FFFD (EF BF BD), so two bytes give two replacements.
    EXPECT_EQ(PlayerPrefs::GetString("bad"), "not UTF-8: \xEF\xBF\xBD\xEF\xBF\xBD!");
}

namespace {

// Runs the check in a child process and gives what it returned, or a note when it did not
// answer within the time (a hang is a fault too) or died.
std::string RunInChild(const std::function<std::string()>& check, std::chrono::seconds limit) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return "pipe failed";
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        return "fork failed";
    }
    if (pid == 0) {
        ::close(fds[0]);
        // An expectation that failed in the child would not reach the parent's test result, so the
        // check hands its findings back as text.
        std::string result = check();
        ssize_t ignored = ::write(fds[1], result.data(), result.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string result;
    auto deadline = std::chrono::steady_clock::now() + limit;
    bool timedOut = false;
    for (;;) {
        // The remaining time is worked out anew on each turn, so interruptions and partial reads
        // do not extend the limit.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        // This must come before poll, which waits without end when given a negative timeout.
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the time ran out; a negative result is an error of poll itself and is not
        // counted as a timeout.
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char buffer[512];
        ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        // End of file comes when the child exits, and only because the parent has closed its own
        // copy of the write end.
        if (n <= 0) {
            break;
        }
        result.append(buffer, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    // A hung child must be killed first, or waitpid below would block for as long as it hangs.
    if (timedOut) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (timedOut) {
        return "the child did not answer within " + std::to_string(limit.count()) + " s";
    }
    // A child that died from a signal counts as failed, even if some of its text arrived.
    if (!WIFEXITED(status)) {
        return "the child died (status " + std::to_string(status) + ")";
    }
    return result;
}

} // namespace

TEST_F(PlayerPrefsTest, UnsearchableDirectoryIsReportedOnceAndLeftAlone) {
    const std::string stored = R"({"k":"kept"})";
    fs::create_directories(dir);
    WriteText(File(), stored);
    // Only the data directory itself is closed.
    ::chmod(base.c_str(), 0755);
    ::chmod(dir.c_str(), 0700);
    // For root, mode 0700 already shuts out the unprivileged user the child turns into. Any other
    // user owns the directory and must close it to itself with mode 0.
    const bool asRoot = ::geteuid() == 0;
    if (!asRoot) {
        ::chmod(dir.c_str(), 0);
    }
    // Giving up root cannot be undone, so it happens in a child. Groups go first, then the group
    // id, then the user id, because changing the user id takes away the right to change the
    // others.
    std::string result = RunInChild(
        [&]() -> std::string {
            // Root may search anything: the check runs as a user of its own.
            if (asRoot && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                return std::string("skip: cannot change to an unprivileged user: ") + std::strerror(errno);
            }
            // Some processes pass closed modes even without being root; the case cannot be set up
            // for them.
            if (::access(dir.c_str(), X_OK) == 0) {
                return "skip: this process may search a directory that is closed to it";
            }
            log.Clear();
            PlayerPrefs::SetDirectory(dir);
            // Faults are collected instead of returned at the first, so one run shows them all.
            std::string wrong;
            if (PlayerPrefs::GetString("k", "fallback") != "fallback") {
                wrong += "a value was read; ";
            }
            PlayerPrefs::SetString("k", "new");
            if (PlayerPrefs::Save()) {
                wrong += "the save succeeded; ";
            }
            // The read and the refused save together may log one entry, not one each.
            if (log.Count(LogLevel::Error) + log.Count(LogLevel::Warning) != 1) {
                wrong += std::to_string(log.Entries().size()) + " log lines; ";
            } else if (log.Entries().back().message.find(dir.string()) == std::string::npos) {
                wrong += "the error does not name the directory: " + log.Entries().back().message;
            }
            return wrong.empty() ? "ok" : wrong;
        },
        std::chrono::seconds(10));
    ::chmod(dir.c_str(), 0700);
    // The mode was put back above, before any way out of the test, so that the file can be read
    // here and the fixture can delete the directory.
    if (result.starts_with("skip: ")) {
        GTEST_SKIP() << result.substr(6);
    }
    EXPECT_EQ(result, "ok");
    // The child's new value must not have reached the file, and a file that could not be read must
    // not be treated as damaged.
    EXPECT_EQ(ReadText(File()), stored);
    EXPECT_TRUE(DamagedFiles(dir).empty());
}

namespace {

// Occupies every free file descriptor until released.
class FileDescriptorsExhausted {
  public:
    FileDescriptorsExhausted() {
        ::getrlimit(RLIMIT_NOFILE, &_saved);
        rlimit lower = _saved;
        // A soft limit of at most 64 keeps the loop below short. The hard limit is unchanged, so
        // the old soft limit can be restored without privileges.
        lower.rlim_cur = std::min<rlim_t>(_saved.rlim_cur, 64);
        ::setrlimit(RLIMIT_NOFILE, &lower);
        // Runs until dup fails because no descriptor number is left. It relies on descriptor 0
        // being open; otherwise the loop ends at once.
        for (int fd; (fd = ::dup(0)) >= 0;) {
            _fds.push_back(fd);
        }
    }
    ~FileDescriptorsExhausted() { Release(); }
    // Runs twice when a test calls it by hand: the destructor then finds no descriptors and sets
    // the same limit again.
    void Release() {
        for (int fd : _fds) {
            ::close(fd);
        }
        _fds.clear();
        ::setrlimit(RLIMIT_NOFILE, &_saved);
    }

  private:
    rlimit _saved{};
    std::vector<int> _fds;
};

} // namespace

TEST_F(PlayerPrefsTest, ReadThatFailsIsReportedAndTheFileLeftAlone) {
    const std::string stored = R"({"k":"kept"})";
    fs::create_directories(dir);

    // A directory where the file should be: it opens, but does not read.
    fs::create_directories(File());
    WriteText(File() / "inside", "x");
    log.Clear();
    PlayerPrefs::SetDirectory(dir);
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::SetString("k", "new");
    EXPECT_FALSE(PlayerPrefs::Save());
    // Saving stays refused, but the second refusal adds no log entry.
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Entries().back().message.find(File().string() + ": it is not a regular file"),
              std::string::npos)
        << log.Entries().back().message;
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_EQ(ReadText(File() / "inside"), "x");
    EXPECT_TRUE(DamagedFiles(dir).empty());
    fs::remove_all(File());

    // A passing shortage: the next run reads the file as it was.
    WriteText(File(), stored);
    log.Clear();
    {
        FileDescriptorsExhausted exhausted;
        PlayerPrefs::SetDirectory(dir);
        bool has = PlayerPrefs::HasKey("k");
        // Descriptors are given back before the first expectation, since reporting a failure may
        // itself need to open a file.
        exhausted.Release();
        EXPECT_FALSE(has);
    }
    PlayerPrefs::SetString("k", "new");
    // The shortage is over, but the stored values were never read, so a save now would replace
    // "kept" with a document that lacks it. Refusal lasts until the directory is set again.
    EXPECT_FALSE(PlayerPrefs::Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& error = log.Entries().back().message;
    EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
    EXPECT_NE(error.find("Too many open files"), std::string::npos) << error;
    EXPECT_EQ(ReadText(File()), stored);
    EXPECT_TRUE(DamagedFiles(dir).empty());

    PlayerPrefs::SetDirectory(dir);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "kept");
}

// A FIFO would block the start for ever, a link to /dev/zero would read until memory runs
// out, and a huge file is no save this game wrote: each is left where it is, said once, and
// nothing is saved over it in this run.
TEST_F(PlayerPrefsTest, SaveThatIsNoRegularFileOrTooLargeIsLeftInPlace) {
    fs::create_directories(dir);
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"fifo", [&] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); }, "it is not a regular file"},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", File()); }, "it is not a regular file"},
        {"17 MB",
         [&] {
             WriteText(File(), R"({"k":"kept"})");
             // Growing the file pads it with zero bytes after a readable start, so its size is
             // what rules it out, one megabyte over the limit.
             fs::resize_file(File(), 17u * 1024u * 1024u);
         },
         "it is larger than 16 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        log.Clear();
        PlayerPrefs::SetDirectory(dir);
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
        PlayerPrefs::SetString("k", "new");
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_FALSE(PlayerPrefs::Save());
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        const std::string& error = log.Entries().back().message;
        EXPECT_NE(error.find(File().string() + ": " + c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("nothing will be saved over it"), std::string::npos) << error;
        EXPECT_TRUE(DamagedFiles(dir).empty());
        struct stat st {};
        // lstat looks at the link itself, where stat would follow it to the device.
        ASSERT_EQ(::lstat(File().c_str(), &st), 0);
        // A small regular file would be the document holding "new". The FIFO and the link are not
        // regular, and the large file keeps its 17 MB.
        EXPECT_FALSE(S_ISREG(st.st_mode) && st.st_size < 1024) << "nothing was saved over it";
        fs::remove(File());
    }
}

// Reading, copying or dumping a tree recurses once a level: a file nested far deeper than
// any the game writes is set aside as damaged before a tree is built of it.
TEST_F(PlayerPrefsTest, DeeplyNestedFileIsMovedAsideAsDamaged) {
    fs::create_directories(dir);
    // 65 is the first depth refused; the second is far beyond it, where a parser that recurses per
    // level could run out of stack.
    for (int depth : {65, 100000}) {
        SCOPED_TRACE(depth);
        // The object counts as the first level, so depth 65 is one brace and 64 brackets. Only one
        // bracket is closed, which makes the text malformed as well.
        const std::string text = "{\"a\":" + std::string(static_cast<size_t>(depth) - 1, '[') + "]}";
        WriteText(File(), text);
        std::vector<fs::path> before = DamagedFiles(dir);
        log.Clear();
        PlayerPrefs::SetDirectory(dir);
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        ASSERT_EQ(DamagedFiles(dir).size(), before.size() + 1);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
        // The warning names the depth and not the syntax, so the depth is noticed before the
        // missing brackets are.
        EXPECT_NE(log.Entries().back().message.find("nested deeper than 64 levels"), std::string::npos)
            << log.Entries().back().message;
    }
    // 64 levels are read as any other file (here refused only for a value that is not text).
    WriteText(File(), "{\"a\":" + std::string(63, '[') + std::string(63, ']') + "}");
    log.Clear();
    PlayerPrefs::SetDirectory(dir);
    // The object and 63 arrays make exactly 64 levels, the deepest that is still parsed.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_NE(log.Entries().back().message.find("is not text"), std::string::npos)
        << log.Entries().back().message;
}

TEST_F(PlayerPrefsTest, FailedSaveIsTriedAgainByTheNextOne) {
    PlayerPrefs::SetString("k", "first");
    ASSERT_TRUE(PlayerPrefs::Save());
    testing_support::FullDisk full;
    PlayerPrefs::SetString("k", "second, longer than the limit");
    bool saved = PlayerPrefs::Save();
    // The limit is lifted before anything is checked, so it cannot get in the way of the test's
    // own output.
    full.Release();
    EXPECT_FALSE(saved);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Entries().back().message.find("File too large"), std::string::npos);
    // The old document is whole, so a failed save does not write into the existing file.
    EXPECT_EQ(ReadText(File()), R"({"k":"first"})");

    PlayerPrefs::SetString("k", "third");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetDirectory(dir);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "third");
    // Any other name in the directory fails the test, including a temporary file from the failed
    // save.
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename(), "prefs.json") << "left behind: " << entry.path();
    }
}

TEST(PlayerPrefsDefaults, DefaultDirectoryFollowsTheEnvironment) {
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    // An unset variable becomes nullopt, so it can be unset again afterwards.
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
        const char* xdg; // null: unset
        const char* home;
        fs::path expected;
    };
    // Only an absolute XDG_DATA_HOME is taken; an unset or relative one falls back to the
    // directory under HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/stackserve"},
        {nullptr, "/home/u", "/home/u/.local/share/stackserve"},
        {"", "/home/u", "/home/u/.local/share/stackserve"},
        {"relative/dir", "/home/u", "/home/u/.local/share/stackserve"},
    };
    for (const Case& c : cases) {
        // Also serves to set up the case: a nullopt removes the variable.
        restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(PlayerPrefs::DefaultDirectory(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // The environment belongs to the whole process, so later tests would see the changes. The loop
    // uses EXPECT, which lets a failing case still reach this point.
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

namespace {

// Lengths vary a lot so that a torn write could not look like a whole value.
std::string ValueFor(int round, uint32_t i) {
    std::string v = "value-" + std::to_string(round) + "-" + std::to_string(i);
    // The product wraps at 32 bits and the remainder gives 0 to 6006 filler letters: i = 0 adds
    // none, i = 1 adds 2531 times 'b'. The same round and i give the same text, so the parent can
    // work out what a child wrote.
    v.append((i * 2654435761u) % 6007u, static_cast<char>('a' + i % 26));
    return v;
}

} // namespace

TEST_F(PlayerPrefsTest, KillDuringSaveLeavesOldOrNewContents) {
    constexpr int kRounds = 220;
    // The fixed seed repeats the pauses, but where a kill lands in a save still depends on
    // scheduling.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> pauseMicros(200, 4000);
    std::string previous; // what the file held after the last round; empty before any save

    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            // Makes the child start from what is on disk and not from the state copied by the
            // fork.
            PlayerPrefs::SetDirectory(dir);
            // Saves without end; the child leaves by itself only when a save or a report fails,
            // with 3 or 4 as its exit code.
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

        // -1 means no save was reported; the wider type leaves room for it beside every uint32_t.
        int64_t last = -1;
        auto readReport = [&] {
            uint32_t i = 0;
            // Writes this small to a pipe are not split, so a report arrives whole or not at all.
            // Once the child is dead and the pipe is empty, the read returns 0.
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
        // The child must be gone before the file is examined, or it could still be changing.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped on its own in round " << round << " (status " << status << ")";
        // Reports sent before the kill remain in the pipe. Reading them all leaves the newest in
        // last.
        while (readReport()) {
        }
        ::close(fds[0]);

        SCOPED_TRACE("round " + std::to_string(round) + ", last completed save " + std::to_string(last));
        std::optional<std::string> text = ReadText(File());
        if (!text) {
            // No file is acceptable only while no earlier round left one and this child reported
            // no save.
            ASSERT_TRUE(previous.empty() && last < 0) << "the file vanished after a completed save";
            continue;
        }
        // With exceptions off, a parse error gives a value that is not an object, which the next
        // check catches.
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(json.is_object()) << "torn file of " << text->size() << " bytes";
        ASSERT_EQ(json.size(), 1u);
        ASSERT_TRUE(json.contains("key") && json["key"].is_string());
        std::string value = json["key"].get<std::string>();
        std::vector<std::string> allowed;
        if (last < 0) {
            // Without a report the old value may still be there, or the first save finished and
            // the kill came before its report.
            allowed = {previous, ValueFor(round, 0)};
        } else {
            auto completed = static_cast<uint32_t>(last);
            // With last = 4 the file holds value 4, or value 5 if the kill fell between that save
            // and its report.
            allowed = {ValueFor(round, completed), ValueFor(round, completed + 1)};
        }
        ASSERT_NE(std::find(allowed.begin(), allowed.end(), value), allowed.end())
            << "unexpected value starting " << value.substr(0, 24);
        previous = value;
    }
    EXPECT_TRUE(DamagedFiles(dir).empty());
    EXPECT_EQ(Mode(File()), 0600u);
}

TEST_F(PlayerPrefsTest, SecondGameOnTheDirectoryIsToldItIsInUseAndWritesNothing) {
    PlayerPrefs::SetString("k", "first");
    ASSERT_TRUE(PlayerPrefs::Save());
    const auto stored = ReadText(File());
    // This process lets go of the directory; the other game takes it.
    PlayerPrefs::SetDirectory(base / "elsewhere");
    // The first pipe tells the parent that the other game has the directory; the second keeps that
    // game alive until the parent closes its end.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::close(ready[0]);
        ::close(done[1]);
        PlayerPrefs::SetDirectory(dir);
        char byte = PlayerPrefs::HasKey("k") ? 'y' : 'n';
        ssize_t n = ::write(ready[1], &byte, 1);
        n = ::read(done[0], &byte, 1); // until the parent is done
        ::_exit(n < 0 ? 1 : 0);
    }
    ::close(ready[1]);
    ::close(done[0]);
    char byte = 0;
    // Blocks until the other game has read the key, so no sleep is needed. If that game dies early
    // the read returns 0 and the test fails instead of hanging.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');

    log.Clear();
    PlayerPrefs::SetDirectory(dir);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "first") << "reading is still allowed";
    EXPECT_TRUE(PlayerPrefs::InUseElsewhere());
    PlayerPrefs::SetString("k", "second");
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::Save());
    // Two refused saves give one error.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& error = log.Entries().back().message;
    EXPECT_NE(error.find("data directory " + dir.string() + " is in use"), std::string::npos) << error;
    EXPECT_EQ(ReadText(File()), stored);

    ::close(done[1]);
    ::close(ready[0]);
    int status = 0;
    // Closing the second pipe ended the child's read. Waiting for its exit makes sure it has let
    // go of the directory before it is taken again.
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    // Once the other game has ended, the next run writes again.
    PlayerPrefs::SetDirectory(dir);
    EXPECT_FALSE(PlayerPrefs::InUseElsewhere());
    PlayerPrefs::SetString("k", "third");
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, TwoGamesSavingWithKillsLeaveOneWholeDocument) {
    constexpr int kRounds = 200;
    std::mt19937 rng(20240612);
    std::uniform_int_distribution<int> pauseMicros(300, 4000);
    std::uniform_int_distribution<int> gapMicros(0, 500);
    std::string previous;

    // A value is a document of writer `id` (two per round) when it is ValueFor(id, i).
    auto written = [](const std::string& value, int firstId) {
        unsigned id = 0;
        unsigned i = 0;
        // Reads just the two numbers and ignores the filler after them, so the full comparison
        // with ValueFor below is what detects a torn value.
        if (std::sscanf(value.c_str(), "value-%u-%u", &id, &i) != 2) {
            return false;
        }
        // Round 3, for example, has writers 6 and 7.
        return (static_cast<int>(id) == firstId || static_cast<int>(id) == firstId + 1) &&
               value == ValueFor(id, i);
    };

    for (int round = 0; round < kRounds; ++round) {
        pid_t games[2];
        for (int g = 0; g < 2; ++g) {
            games[g] = ::fork();
            ASSERT_GE(games[g], 0);
            if (games[g] == 0) {
                PlayerPrefs::SetDirectory(dir);
                for (uint32_t i = 0;; ++i) {
                    PlayerPrefs::SetString("key", ValueFor(round * 2 + g, i));
                    // The result is ignored because one game may be refused while the other holds
                    // the directory.
                    PlayerPrefs::Save();
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(rng)));
        // The game killed first changes every round, and the survivor runs alone for up to 500
        // microseconds.
        int first = round % 2;
        ::kill(games[first], SIGKILL);
        std::this_thread::sleep_for(std::chrono::microseconds(gapMicros(rng)));
        ::kill(games[1 - first], SIGKILL);
        // Both games are reaped before the file is read, so nothing can change it during the
        // checks.
        for (pid_t game : games) {
            int status = 0;
            ASSERT_EQ(::waitpid(game, &status, 0), game);
            ASSERT_TRUE(WIFSIGNALED(status)) << "a game stopped on its own in round " << round;
        }

        SCOPED_TRACE("round " + std::to_string(round));
        std::optional<std::string> text = ReadText(File());
        if (!text) {
            ASSERT_TRUE(previous.empty()) << "the file vanished";
            continue;
        }
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(json.is_object() && json.size() == 1 && json.contains("key") && json["key"].is_string())
            << "not one whole document: " << text->size() << " bytes starting " << text->substr(0, 40);
        std::string value = json["key"].get<std::string>();
        // The old value is allowed because both games may die before finishing a save. They send
        // no reports, so any save number of this round's writers is accepted.
        ASSERT_TRUE(value == previous || written(value, round * 2))
            << "unexpected value starting " << value.substr(0, 24);
        previous = value;
    }
    EXPECT_TRUE(DamagedFiles(dir).empty());
    int temporary = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        temporary += entry.path().filename().string().starts_with("prefs.json.tmp");
    }
    // Only a save killed near the end may leave its file; without clearing, leftovers could pile
    // up over 200 rounds.
    EXPECT_LE(temporary, 1) << "temporary files left by killed saves are cleared";
}
