#include "services/analytics/EventFile.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace services {

namespace {

// Appends the bytes to the file, made when missing. A plain descriptor rather than a file
// stream: the first stream of the program sets up the C++ locale, a few hundred KB of
// library code touched for one line of text.
bool AppendAll(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            ok = false;
        }
    }
    return ::close(fd) == 0 && ok;
}

} // namespace

EventFile::EventFile(std::string_view service) : _service(service) {}

std::filesystem::path EventFile::Path() const {
    return engine::PlayerPrefs::Directory() / "analytics" / (_service + ".jsonl");
}

void EventFile::Append(std::string_view jsonLine) {
    // The game that holds the data directory keeps the record; that this one does not was
    // reported when the directory was found in use.
    if (engine::PlayerPrefs::InUseElsewhere()) {
        return;
    }
    const std::filesystem::path path = Path();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string line(jsonLine);
    line += '\n';
    if (!AppendAll(path, line) || ec) {
        if (!_reportedFailure) {
            _reportedFailure = true;
            engine::Log::Error("Could not write analytics events to " + path.string());
        }
        return;
    }
    _reportedFailure = false;
}

} // namespace services
