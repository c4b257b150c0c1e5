#pragma once
// Text values under keys, kept in <directory>/prefs.json (a JSON object of strings).
// The file is read on first use; changes stay in memory until Save, which replaces the file
// atomically (a crash leaves the old or the new contents, never a mix). A damaged file (read
// whole, but not an object of strings) is moved aside to prefs.json.damaged-<UTC time>,
// reported, and the store starts empty (so is one nested deeper than MaxJsonDepth). A file or
// directory that cannot be read, a prefs.json that is not a regular file or is larger than
// MaxInputFileBytes, is reported and left alone: the store starts empty and saves nothing
// over it in that run.
// The directory is locked for as long as the process uses it: a second game on the same
// directory is told it is in use, may read, and writes nothing there.
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
  public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes every value to disk, creating the directory (0700) when missing. False, with the
    // failure logged, when the file could not be replaced; a later call tries again. In a run
    // that may not write to the directory (see above) always false, logged once.
    static bool Save();
    // Whether another running game holds the data directory.
    static bool InUseElsewhere();

    // Where prefs.json lives; changing it forgets what was loaded (unsaved changes included)
    // so that the file there is read on next use.
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& Directory();
    // $XDG_DATA_HOME/stackserve, else ~/.local/share/stackserve.
    static std::filesystem::path DefaultDirectory();
};

} // namespace engine
