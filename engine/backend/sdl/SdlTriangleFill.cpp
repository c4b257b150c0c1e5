#include "engine/backend/sdl/SdlTriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Corners within this many pixels of the origin keep every product of the test well inside
// 32 bits, as the renderer computes it.
constexpr float kReach = 4096.0f;

struct Point {
    int64_t x, y;
};

int64_t Cross(Point a, Point b, int64_t x, int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {
    const int64_t q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

int64_t CeilDiv(int64_t n, int64_t d) {
    return -FloorDiv(-n, d);
}

} // namespace

bool FillTriangle(SDL_Surface& surface, const SDL_Rect& clip, const SDL_FPoint corners[3], Uint32 pixel) {
    Point d[3];
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(corners[i].x) < kReach && std::fabs(corners[i].y) < kReach)) {
            return false;
        }
        // Cut towards zero to whole pixels, in half pixels so that pixel centres are whole.
        d[i] = {static_cast<int64_t>(static_cast<int>(corners[i].x)) * 2,
                static_cast<int64_t>(static_cast<int>(corners[i].y)) * 2};
    }
    const int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) {
        return true;
    }
    const bool clockwise = area > 0;
    // The box from the smallest corner to the largest, the largest row and column left out.
    const int64_t minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int64_t minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    const int64_t x0 = std::max<int64_t>(minX / 2, clip.x), x1 = std::min<int64_t>(maxX / 2, clip.x + clip.w);
    const int64_t y0 = std::max<int64_t>(minY / 2, clip.y), y1 = std::min<int64_t>(maxY / 2, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) {
        return true;
    }
    // Edge i is across from corner i; a pixel centre on an edge counts only for a top or
    // left edge.
    const Point from[3] = {d[1], d[2], d[0]}, to[3] = {d[2], d[0], d[1]};
    const int64_t sign = clockwise ? 1 : -1;
    int64_t dx[3], least[3];
    for (int i = 0; i < 3; ++i) {
        dx[i] = -(to[i].y - from[i].y) * 2 * sign;
        least[i] = TopLeft(from[i], to[i], clockwise) ? 0 : 1;
    }
    for (int64_t y = y0; y < y1; ++y) {
        int64_t lo = x0, hi = x1 - 1;
        for (int i = 0; i < 3 && lo <= hi; ++i) {
            // The edge's value at the row's first pixel centre, then the pixels where it
            // reaches its least.
            const int64_t w = Cross(from[i], to[i], 2 * x0 + 1, 2 * y + 1) * sign;
            if (dx[i] > 0) {
                lo = std::max(lo, x0 + CeilDiv(least[i] - w, dx[i]));
            } else if (dx[i] < 0) {
                hi = std::min(hi, x0 + FloorDiv(w - least[i], -dx[i]));
            } else if (w < least[i]) {
                hi = lo - 1;
            }
        }
        if (lo <= hi) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                                  static_cast<ptrdiff_t>(y) * surface.pitch);
            std::fill(row + lo, row + hi + 1, pixel);
        }
    }
    return true;
}

} // namespace engine
