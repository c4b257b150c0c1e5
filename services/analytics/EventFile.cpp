#include "services/analytics/EventFile.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace services {

namespace {
std::filesystem::path& configuredDirectory() {
    static std::filesystem::path directory;
    return directory;
}
} // namespace

EventFile::EventFile(std::string_view service) : _service(service) {}

std::filesystem::path EventFile::Path() const {
    return DataDirectory() / "analytics" / (_service + ".jsonl");
}

void EventFile::Append(std::string_view jsonLine) {
    const std::filesystem::path path = Path();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) {
        out << jsonLine << '\n';
        out.flush();
    }
    if (!out || ec) {
        if (!_reportedFailure) {
            _reportedFailure = true;
            engine::Log::Error("Could not write analytics events to " + path.string());
        }
        return;
    }
    _reportedFailure = false;
}

void EventFile::SetDataDirectory(std::filesystem::path directory) {
    configuredDirectory() = std::move(directory);
}

std::filesystem::path EventFile::DataDirectory() {
    if (!configuredDirectory().empty()) {
        return configuredDirectory();
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "stackserve";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "stackserve";
    }
    return std::filesystem::temp_directory_path() / "stackserve";
}

} // namespace services
