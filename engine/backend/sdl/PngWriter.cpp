/*
 * Encodes RGBA pixels in memory with libpng's simplified API, then writes the finished bytes to
 * disk. Write treats an empty result from Encode as a failure, but the exception for a size
 * mismatch passes through to its caller.
 */
#include "engine/backend/sdl/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace engine {

std::vector<uint8_t> PngWriter::Encode(int width, int height, std::span<const uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw std::invalid_argument("PngWriter::Encode: pixel data does not match the size");
    }
    png_image image;
    // libpng expects the opaque pointer inside to be null before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    // A null buffer asks only for the size, and row stride 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

bool PngWriter::Write(const std::string& path, int width, int height, std::span<const uint8_t> rgba,
                      std::string& error) {
    std::vector<uint8_t> bytes = Encode(width, height, rgba);
    if (bytes.empty()) {
        error = "cannot encode " + path + " as PNG";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may fail to reach the file only then.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        error = "cannot write " + path + ": " + std::strerror(errno);
    }
    return ok;
}

} // namespace engine
