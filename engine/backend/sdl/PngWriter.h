#pragma once
// Encodes 8-bit RGBA pixels as a compressed PNG through libpng.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
  public:
    // rgba holds width * height * 4 bytes, top row first; empty when it cannot be encoded.
    static std::vector<uint8_t> Encode(int width, int height, std::span<const uint8_t> rgba);
    // Writes the file; on failure returns false with a message naming the file.
    static bool Write(const std::string& path, int width, int height, std::span<const uint8_t> rgba,
                      std::string& error);
};

} // namespace engine
