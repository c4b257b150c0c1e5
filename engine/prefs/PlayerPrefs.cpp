#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/FileRead.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <pwd.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";
// Each save writes a temporary file of its own, "prefs.json.tmp-XXXXXX" (a crash may leave
// one behind; whoever holds the directory next removes it).
constexpr const char* kTempPrefix = "prefs.json.tmp";

struct Store {
    fs::path directory;
    bool directoryChosen = false;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
    // The data directory, open and locked while this process uses it; -1 before that.
    int lockFd = -1;
    // Another running game holds the directory.
    bool inUse = false;
    // Nothing may be written to the directory in this run; the reason was logged once.
    bool blocked = false;
    // Keys whose invalid UTF-8 has been reported.
    std::set<std::string, std::less<>> warnedKeys;
};

Store& State() {
    static Store store;
    return store;
}

std::string ErrorText(int err) {
    return std::system_category().message(err);
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Empty when the text is an object of strings; otherwise what is wrong with it.
std::string Parse(const std::string& text, std::map<std::string, std::string, std::less<>>& out) {
    nlohmann::json json;
    try {
        json = ParseJson<nlohmann::json>(text);
    } catch (const JsonTooDeep& e) {
        return e.what();
    } catch (const nlohmann::json::exception&) {
        return "it is not valid JSON";
    }
    if (!json.is_object()) {
        return "it is not a JSON object";
    }
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            return "the value of \"" + key + "\" is not text";
        }
        out[key] = value.get<std::string>();
    }
    return {};
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Logs why this run may not write to the data directory; later saves fail without a word.
void Block(const std::string& message) {
    State().blocked = true;
    Log::Error(message);
}

std::string InUseMessage(const fs::path& dir) {
    return "PlayerPrefs: the data directory " + dir.string() +
           " is in use by another running game; nothing will be saved there in this run";
}

void RemoveStaleTemporaryFiles(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name == kTempPrefix || name.starts_with(std::string(kTempPrefix) + "-")) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

enum class LockResult { Held, NoDirectory, InUse, Failed };

// Opens the directory and takes an advisory lock on it for the life of the process (or until
// the directory is changed), so that two games never write the same file.
LockResult LockDirectory(const fs::path& dir, int& err) {
    Store& s = State();
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return err == ENOENT ? LockResult::NoDirectory : LockResult::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        err = errno;
        if (err == EWOULDBLOCK) {
            ::close(fd);
            return LockResult::InUse;
        }
        // A file system without locks still saves, as before there were locks.
        Log::Warning("PlayerPrefs: cannot lock the data directory " + dir.string() + ": " + ErrorText(err) +
                     "; another game on it would not be noticed");
    }
    s.lockFd = fd;
    RemoveStaleTemporaryFiles(dir);
    return LockResult::Held;
}

// Keeps the damaged file for whoever wants to recover it; the store starts empty either way.
// When it cannot be moved it stays where it is, and nothing is saved over it in this run.
void MoveAside(const fs::path& file, const std::string& problem) {
    std::string base = file.string() + ".damaged-" + UtcStamp();
    fs::path target = base;
    auto keep = [&](const std::string& why) {
        Block("PlayerPrefs: " + file.string() + " is damaged (" + problem +
              ") and could not be moved aside (" + why +
              "); it is left where it is, the store starts empty and nothing will be saved over it in "
              "this run");
    };
    constexpr int kMaxTries = 1000;
    for (int n = 1;; ++n) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                break;
            }
            return keep("checking " + target.string() + ": " + ErrorText(errno));
        }
        if (n > kMaxTries) {
            return keep("every name up to " + target.string() + " is taken");
        }
        target = base + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        return keep("moving it to " + target.string() + ": " + ErrorText(errno));
    }
    Log::Warning("PlayerPrefs: " + file.string() + " is damaged (" + problem + "); moved it to " +
                 target.string() + " and started empty");
}

void EnsureLoaded() {
    Store& s = State();
    if (s.loaded) {
        return;
    }
    s.loaded = true;
    s.values.clear();
    const fs::path& dir = PlayerPrefs::Directory();
    if (dir.empty()) {
        return;
    }
    int err = 0;
    switch (LockDirectory(dir, err)) {
    case LockResult::Held:
    case LockResult::NoDirectory:
        break;
    case LockResult::InUse:
        // Reading is still safe: the other game replaces the file atomically.
        s.inUse = true;
        Block(InUseMessage(dir));
        break;
    case LockResult::Failed:
        Block("PlayerPrefs: cannot use the data directory " + dir.string() + ": " + ErrorText(err) +
              "; the store starts empty and nothing will be saved there in this run");
        return;
    }
    fs::path file = dir / kFileName;
    FileRead read = ReadRegularFile(file, MaxInputFileBytes);
    if (read.status == FileRead::Status::Missing) {
        return;
    }
    // A read that fails says nothing about the contents, which may well be fine; a file that
    // is not a regular one, or too large, is not ours to replace.
    if (!read.ok()) {
        if (!s.blocked) {
            Block("PlayerPrefs: cannot read " + file.string() + ": " + read.Reason() +
                  "; it is left as it is, the store starts empty and nothing will be saved over it in this "
                  "run");
        }
        return;
    }
    const std::string& text = read.text;
    std::map<std::string, std::string, std::less<>> values;
    std::string problem = Parse(text, values);
    if (problem.empty()) {
        s.values = std::move(values);
        return;
    }
    if (s.inUse) {
        Log::Warning("PlayerPrefs: " + file.string() + " is damaged (" + problem +
                     "); the game that holds the directory deals with it; starting empty");
        return;
    }
    MoveAside(file, problem);
}

// Creates the missing directories of the path with mode 0700. On failure, gives the path
// and errno that failed.
bool MakeDirectories(const fs::path& dir, fs::path& failed, int& err) {
    fs::path current;
    for (const fs::path& part : dir) {
        current /= part;
        if (part.empty()) {
            continue;
        }
        struct stat st {};
        if (::stat(current.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) {
                continue;
            }
            failed = current;
            err = ENOTDIR;
            return false;
        }
        if (errno != ENOENT || (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST)) {
            failed = current;
            err = errno;
            return false;
        }
    }
    return true;
}

// The JSON text of every value. Text that is not valid UTF-8 is written with the bad bytes
// replaced, and its key is named in one warning.
std::string Serialize() {
    Store& s = State();
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : s.values) {
        json[key] = value;
    }
    try {
        return json.dump();
    } catch (const nlohmann::json::type_error&) {
    }
    for (const auto& [key, value] : s.values) {
        if (s.warnedKeys.contains(key)) {
            continue;
        }
        try {
            (void)nlohmann::json(key).dump();
            (void)nlohmann::json(value).dump();
        } catch (const nlohmann::json::type_error&) {
            std::string shown =
                nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            Log::Warning("PlayerPrefs: the value under " + shown +
                         " is not valid UTF-8; it is saved with the invalid bytes replaced");
            s.warnedKeys.insert(key);
        }
    }
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    EnsureLoaded();
    return State().values.contains(key);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    EnsureLoaded();
    const auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? std::string(fallback) : it->second;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    EnsureLoaded();
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::string(value));
    } else {
        it->second = value;
    }
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto& values = State().values;
    if (auto it = values.find(key); it != values.end()) {
        values.erase(it);
    }
}

void PlayerPrefs::DeleteAll() {
    EnsureLoaded();
    State().values.clear();
}

bool PlayerPrefs::Save() {
    EnsureLoaded();
    Store& s = State();
    const fs::path& dir = Directory();
    if (dir.empty()) {
        Log::Error("PlayerPrefs: cannot save: no data directory (HOME is not set; pass --data-dir)");
        return false;
    }
    if (s.blocked) {
        return false;
    }
    fs::path file = dir / kFileName;
    auto fail = [&](const std::string& step, const fs::path& path, int err) {
        Log::Error("PlayerPrefs: cannot save " + file.string() + ": " + step + " " + path.string() + ": " +
                   ErrorText(err));
        return false;
    };

    std::string text = Serialize();

    fs::path failed;
    int err = 0;
    if (!MakeDirectories(dir, failed, err)) {
        return fail("creating", failed, err);
    }
    if (s.lockFd < 0) {
        // The directory was not there when the store was read.
        switch (LockDirectory(dir, err)) {
        case LockResult::Held:
            break;
        case LockResult::InUse:
            s.inUse = true;
            Block(InUseMessage(dir));
            return false;
        case LockResult::NoDirectory:
        case LockResult::Failed:
            return fail("opening the directory", dir, err);
        }
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0) {
            Block("PlayerPrefs: " + file.string() +
                  " was written by another game after this one started; nothing will be saved over it in "
                  "this run");
            return false;
        }
    }
    std::string tempName = (dir / kTempPrefix).string() + "-XXXXXX";
    int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    fs::path temp = tempName;
    if (fd < 0) {
        return fail("creating", temp, errno);
    }
    // mkostemp makes the file 0600.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail("writing", temp, err);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return fail("renaming", temp, err);
    }
    // Without this the rename itself may not survive a power cut.
    if (::fsync(s.lockFd) != 0) {
        return fail("flushing the directory", dir, errno);
    }
    return true;
}

bool PlayerPrefs::InUseElsewhere() {
    EnsureLoaded();
    return State().inUse;
}

void PlayerPrefs::SetDirectory(std::filesystem::path directory) {
    Store& s = State();
    s.directory = std::move(directory);
    s.directoryChosen = true;
    s.loaded = false;
    s.values.clear();
    if (s.lockFd >= 0) {
        // Closing is enough: a copy inherited by a child process does not unlock it.
        ::close(s.lockFd);
        s.lockFd = -1;
    }
    s.inUse = false;
    s.blocked = false;
    s.warnedKeys.clear();
}

const std::filesystem::path& PlayerPrefs::Directory() {
    Store& s = State();
    if (!s.directoryChosen) {
        s.directory = DefaultDirectory();
        s.directoryChosen = true;
    }
    return s.directory;
}

std::filesystem::path PlayerPrefs::DefaultDirectory() {
    // Relative values are to be ignored, as the base directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return fs::path(xdg) / "stackserve";
    }
    std::string home;
    if (const char* env = std::getenv("HOME"); env && env[0] != '\0') {
        home = env;
    } else {
        struct passwd entry {};
        struct passwd* found = nullptr;
        char buffer[4096];
        if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) {
            home = found->pw_dir;
        }
    }
    if (home.empty()) {
        return {};
    }
    return fs::path(home) / ".local" / "share" / "stackserve";
}

} // namespace engine
