#pragma once
// Encodes 8-bit RGBA pixels as a PNG file without compression (stored deflate blocks),
// so the backend needs no image library.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
  public:
    // rgba holds width * height * 4 bytes, top row first.
    static std::vector<uint8_t> Encode(int width, int height, std::span<const uint8_t> rgba);
    // Writes the file; on failure returns false with a message naming the file.
    static bool Write(const std::string& path, int width, int height, std::span<const uint8_t> rgba,
                      std::string& error);

    static uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
    static uint32_t Adler32(std::span<const uint8_t> bytes);
};

} // namespace engine
