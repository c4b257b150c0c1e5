#include "engine/backend/sdl/SdlDirectFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// v * keep / 255, cut, for v and keep up to 255, without a division.
unsigned Keep(unsigned v, unsigned keep) {
    const unsigned x = v * keep;
    return (x + 1 + (x >> 8)) >> 8;
}

// Blends a row of 32-bit RGB pixels: each channel v becomes v * keep / 255 + add of its
// channel, the unused byte 0.
void BlendRow(Uint32* row, int count, unsigned keep, unsigned r, unsigned g, unsigned b) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in 16 bits (v * keep fits).
    const __m128i zero = _mm_setzero_si128();
    const auto k = static_cast<short>(keep);
    const __m128i keeps = _mm_setr_epi16(k, k, k, 0, k, k, k, 0);
    const auto sr = static_cast<short>(r), sg = static_cast<short>(g), sb = static_cast<short>(b);
    const __m128i adds = _mm_setr_epi16(sb, sg, sr, 0, sb, sg, sr, 0);
    const __m128i one = _mm_set1_epi16(1);
    auto blend = [&](__m128i v) {
        const __m128i m = _mm_mullo_epi16(v, keeps);
        const __m128i cut = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
        return _mm_add_epi16(cut, adds);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i lo = blend(_mm_unpacklo_epi8(p, zero)), hi = blend(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < count; ++x) {
        const Uint32 p = row[x];
        row[x] = ((Keep((p >> 16) & 0xff, keep) + r) << 16) | ((Keep((p >> 8) & 0xff, keep) + g) << 8) |
                 (Keep(p & 0xff, keep) + b);
    }
}

} // namespace

void FillPixels(Uint32* out, size_t count, Uint32 pixel) {
    if (count >= 16) {
        Uint32 block[16];
        std::fill_n(block, 16, pixel);
        for (; count >= 16; count -= 16, out += 16) {
            std::memcpy(out, block, sizeof block);
        }
    }
    for (; count > 0; --count) {
        *out++ = pixel;
    }
}

SDL_Surface* DrawnSurface(SDL_Renderer* renderer, SDL_Rect& clip) {
    SDL_RendererInfo info;
    if (SDL_GetRenderTarget(renderer) || SDL_GetRendererInfo(renderer, &info) != 0 ||
        !(info.flags & SDL_RENDERER_SOFTWARE)) {
        return nullptr;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) {
        return nullptr;
    }
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != surface->w || viewport.h != surface->h ||
        sx != 1 || sy != 1) {
        return nullptr;
    }
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    clip = whole;
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&clip, &whole, &clip)) {
            clip = {0, 0, 0, 0};
        }
    }
    return surface;
}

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
            FillPixels(row + lo, static_cast<size_t>(hi + 1 - lo), pixel);
        }
    }
    return true;
}

bool BlendRects(SDL_Surface& surface, const SDL_Rect& clip, const SDL_FRect* rects, size_t count,
                SDL_Color colour) {
    if (surface.format->format != SDL_PIXELFORMAT_RGB888) {
        return false;
    }
    // The renderer's rounding: the colour weighed by its alpha, the pixel by the rest, each
    // divided by 255 and cut.
    const unsigned a = colour.a, keep = 255u - a;
    const unsigned r = colour.r * a / 255u, g = colour.g * a / 255u, b = colour.b * a / 255u;
    for (size_t i = 0; i < count; ++i) {
        // Whole pixels, at least one wide, as the renderer takes them.
        SDL_Rect area{static_cast<int>(rects[i].x), static_cast<int>(rects[i].y),
                      std::max(static_cast<int>(rects[i].w), 1), std::max(static_cast<int>(rects[i].h), 1)};
        if (!SDL_IntersectRect(&area, &clip, &area)) {
            continue;
        }
        for (int y = area.y; y < area.y + area.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                                  static_cast<ptrdiff_t>(y) * surface.pitch) +
                        area.x;
            BlendRow(row, area.w, keep, r, g, b);
        }
    }
    return true;
}

CopyBlend::CopyBlend(Uint32 argb) {
    const Uint32 a = argb >> 24;
    if (a == 0) {
        return;
    }
    if (a == 255) {
        _add = argb;
        _keep = 0;
        return;
    }
    auto part = [a](Uint32 v) { return (v * a) >> 8; };
    _add = (part(255) << 24) | (part((argb >> 16) & 0xffu) << 16) | (part((argb >> 8) & 0xffu) << 8) |
           part(argb & 0xffu);
    _keep = 255 - a;
}

bool CopyBlendMatchesRenderer() {
    static const bool matches = [] {
        // Each of 64 x 64 pixels pairs a channel value with an alpha so that every value
        // meets every alpha's quarter, over pixels of every value.
        constexpr int kSide = 64;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                            SDL_TEXTUREACCESS_STATIC, kSide, kSide)
                                        : nullptr;
        bool same = texture != nullptr;
        if (same) {
            Uint32 colours[kSide * kSide];
            Uint32* pixels = static_cast<Uint32*>(surface->pixels);
            const int stride = surface->pitch / 4;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const Uint32 v = static_cast<Uint32>(x * 4 + (y & 3)),
                                 a = static_cast<Uint32>(y * 4 + (x & 3));
                    const Uint32 d = (v * 37 + a * 11 + 5) & 0xffu;
                    colours[y * kSide + x] = (a << 24) | (v << 16) | ((255 - v) << 8) | (v ^ 0x5au);
                    pixels[y * stride + x] = ((d ^ 0x96u) << 24) | (d << 16) | ((255 - d) << 8) | (d ^ 0x33u);
                }
            }
            Uint32 before[kSide * kSide];
            for (int y = 0; y < kSide; ++y) {
                std::memcpy(before + y * kSide, pixels + y * stride, kSide * sizeof(Uint32));
            }
            same = SDL_UpdateTexture(texture, nullptr, colours, kSide * 4) == 0 &&
                   SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) == 0 &&
                   SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0;
            SDL_RenderFlush(renderer);
            for (int i = 0; same && i < kSide * kSide; ++i) {
                same = pixels[(i / kSide) * stride + i % kSide] == CopyBlend(colours[i]).Over(before[i]);
            }
        }
        if (texture) {
            SDL_DestroyTexture(texture);
        }
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        SDL_FreeSurface(surface);
        return same;
    }();
    return matches;
}

} // namespace engine
