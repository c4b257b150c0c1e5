#pragma once
// A copy of a drawn frame: 8-bit RGBA, top row first in memory.
#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // x from the left, y up from the bottom row, as screen points are.
    Rgba8 At(int x, int y) const {
        const uint8_t* p =
            rgba.data() +
            (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

} // namespace engine
