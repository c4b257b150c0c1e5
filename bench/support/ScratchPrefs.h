#pragma once
// Stored preferences in a fresh folder of their own (under parent, the system's temporary
// folder when empty) for as long as this lives, with the console log off; the folder is
// removed and the previous one restored at the end.
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class ScratchPrefs {
  public:
    explicit ScratchPrefs(const std::string& name, std::filesystem::path parent = {})
        : _saved(engine::PlayerPrefs::Directory()) {
        engine::Log::SetConsoleEnabled(false);
        if (parent.empty()) {
            parent = std::filesystem::temp_directory_path();
        }
        std::string pattern = parent / ("stackserve-bench-" + name + "-XXXXXX");
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a data directory under " + parent.string());
        }
        _dir = pattern;
        engine::PlayerPrefs::SetDirectory(_dir);
    }
    ScratchPrefs(const ScratchPrefs&) = delete;
    ScratchPrefs& operator=(const ScratchPrefs&) = delete;
    ~ScratchPrefs() {
        engine::PlayerPrefs::SetDirectory(_saved);
        std::filesystem::remove_all(_dir);
        engine::Log::SetConsoleEnabled(true);
    }

    const std::filesystem::path& dir() const { return _dir; }

  private:
    std::filesystem::path _saved;
    std::filesystem::path _dir;
};
