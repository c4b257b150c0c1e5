#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempName = "prefs.json.tmp";

struct Store {
    fs::path directory;
    bool directoryChosen = false;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
};

Store& State() {
    static Store store;
    return store;
}

std::string ErrorText(int err) { return std::system_category().message(err); }

enum class ReadResult { Ok, Missing, Failed };

ReadResult ReadFile(const fs::path& file, std::string& text, int& err) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        // ENOTDIR: the directory itself is not there yet.
        return err == ENOENT || err == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    char buffer[8192];
    ReadResult result = ReadResult::Ok;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            err = errno;
            result = ReadResult::Failed;
            break;
        }
    }
    ::close(fd);
    return result;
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
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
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

bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Keeps the damaged file for whoever wants to recover it; the store starts empty either way.
void MoveAside(const fs::path& file, const std::string& problem) {
    std::string base = file.string() + ".damaged-" + UtcStamp();
    fs::path target = base;
    for (int n = 1; Taken(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (::rename(file.c_str(), target.c_str()) != 0) {
        int err = errno;
        Log::Error("PlayerPrefs: " + file.string() + " is damaged (" + problem +
                   ") and could not be moved to " + target.string() + ": " + ErrorText(err) +
                   "; starting empty");
        return;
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
    fs::path file = dir / kFileName;
    std::string text;
    int err = 0;
    ReadResult read = ReadFile(file, text, err);
    if (read == ReadResult::Missing) {
        return;
    }
    std::string problem;
    std::map<std::string, std::string, std::less<>> values;
    if (read == ReadResult::Failed) {
        problem = "it cannot be read: " + ErrorText(err);
    } else {
        problem = Parse(text, values);
    }
    if (problem.empty()) {
        s.values = std::move(values);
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
    const fs::path& dir = Directory();
    if (dir.empty()) {
        Log::Error("PlayerPrefs: cannot save: no data directory (HOME is not set; pass --data-dir)");
        return false;
    }
    fs::path file = dir / kFileName;
    fs::path temp = dir / kTempName;
    auto fail = [&](const std::string& step, const fs::path& path, int err) {
        Log::Error("PlayerPrefs: cannot save " + file.string() + ": " + step + " " + path.string() + ": " +
                   ErrorText(err));
        return false;
    };

    std::string text;
    try {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, value] : State().values) {
            json[key] = value;
        }
        text = json.dump();
    } catch (const nlohmann::json::exception& e) {
        Log::Error("PlayerPrefs: cannot save " + file.string() + ": " + e.what());
        return false;
    }

    fs::path failed;
    int err = 0;
    if (!MakeDirectories(dir, failed, err)) {
        return fail("creating", failed, err);
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return fail("opening", temp, errno);
    }
    // A temporary file left by a crash keeps its old mode through O_TRUNC.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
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
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return fail("opening the directory", dir, errno);
    }
    ok = ::fsync(dirFd) == 0;
    err = errno;
    ::close(dirFd);
    if (!ok) {
        return fail("flushing the directory", dir, err);
    }
    return true;
}

void PlayerPrefs::SetDirectory(std::filesystem::path directory) {
    Store& s = State();
    s.directory = std::move(directory);
    s.directoryChosen = true;
    s.loaded = false;
    s.values.clear();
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
