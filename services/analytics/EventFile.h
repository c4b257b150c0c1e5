#pragma once
// Appends one JSON object per line to <data dir>/analytics/<service>.jsonl, the record the
// analytics stand-ins keep of every event they receive. The data directory is the stored
// preferences' directory (engine::PlayerPrefs::Directory()); nothing is written while another
// running game holds it.
#include <filesystem>
#include <string>
#include <string_view>

namespace services {

class EventFile {
  public:
    explicit EventFile(std::string_view service);

    // Writes the line and a line break; a failure is logged once per file and the event dropped.
    void Append(std::string_view jsonLine);
    std::filesystem::path Path() const;

  private:
    std::string _service;
    bool _reportedFailure = false;
};

} // namespace services
