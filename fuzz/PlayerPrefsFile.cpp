// The reader of the stored-preferences file, prefs.json, through the real start of the
// store on a data directory of its own: any bytes either read as values or are moved aside
// as damaged, and a store that read them can be asked for any key.
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/support/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& Directory() {
    return fuzz_support::TempDirectory("prefs");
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
