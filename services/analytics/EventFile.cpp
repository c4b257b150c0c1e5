#include "services/analytics/EventFile.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <fstream>
#include <system_error>

namespace services {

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

} // namespace services
