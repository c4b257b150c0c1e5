#pragma once
// Pieces every fuzz target shares: a private scratch directory for the run, and JSON
// readers that turn a refusal into false.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

namespace fuzz_support {

// A directory of the temporary folder made once for this process (its name starts with
// "stackserve-fuzz-" and `stem`) and removed when the process ends.
inline const std::filesystem::path& TempDirectory(const char* stem) {
    static const std::filesystem::path dir = [stem] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("stackserve-fuzz-") + stem + "-XXXXXX"))
                .string();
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

// The input as JSON, or a discarded value when it does not parse.
inline nlohmann::json ParseJson(const std::uint8_t* data, std::size_t size) {
    return nlohmann::json::parse(data, data + size, nullptr, false);
}

// Reads `out` from `json`; false when the reader refuses it with an exception.
template <typename T> bool TryRead(const nlohmann::json& json, T& out) {
    try {
        json.get_to(out);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace fuzz_support
