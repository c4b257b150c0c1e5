// The reader of the stored-preferences file, prefs.json, through the real start of the
// store on a data directory of its own: any bytes either read as values or are moved aside
// as damaged, and a store that read them can be asked for any key.
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path Directory() {
    static const std::filesystem::path dir = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "stackserve-fuzz-prefs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::abort();
        }
        static std::string made = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetConsoleEnabled(false);
    const std::filesystem::path dir = Directory();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::PlayerPrefs::SetDirectory(dir);
    for (const char* key : {"PlayerPrefsData.key", "", "a"}) {
        if (!engine::PlayerPrefs::HasKey(key) &&
            engine::PlayerPrefs::GetString(key, "fallback") != "fallback") {
            std::abort();
        }
    }
    return 0;
}
