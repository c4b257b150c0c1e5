#include "engine/backend/sdl/SdlBlend.h"

#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// a * b / 255 rounded down, for a and b up to 255, in two 16-bit lanes of a word at once
// (exact for every such product: it stays under 65 536).
inline Uint32 MulLanes(Uint32 lanes, Uint32 by) {
    const Uint32 t = lanes * by;
    return ((t + 0x00010001u + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline Uint32 Mul(Uint32 a, Uint32 b) {
    return a * b / 255;
}

} // namespace

bool BlendRects(SDL_Surface& surface, const SDL_Rect* rects, int count, const SDL_Rect& clip, SDL_Color c) {
    if (!surface.format || surface.format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(&surface)) {
        return false;
    }
    const Uint32 a = c.a, rest = 255 - a;
    // The colour as SDL premultiplies it; each channel plus the rest of the pixel's stays
    // within 255.
    const Uint32 redBlue = (Mul(c.r, a) << 16) | Mul(c.b, a);
    const Uint32 green = Mul(c.g, a);
    const SDL_Rect bounds{0, 0, surface.w, surface.h};
    SDL_Rect within;
    if (!SDL_IntersectRect(&clip, &bounds, &within)) {
        return true;
    }
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rects[i], &within, &r)) {
            continue;
        }
        for (int y = r.y; y < r.y + r.h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                                    static_cast<ptrdiff_t>(y) * surface.pitch) +
                          r.x;
            int x = 0;
#if defined(__SSE2__)
            // Four pixels at a time, each byte in a 16-bit lane; the fourth byte's lanes are
            // multiplied by 0 and get nothing added, so it comes out clear.
            const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
            const auto r16 = static_cast<short>(rest);
            const __m128i by = _mm_set_epi16(0, r16, r16, r16, 0, r16, r16, r16);
            const auto pr = static_cast<short>(redBlue >> 16), pg = static_cast<short>(green),
                       pb = static_cast<short>(redBlue & 0xFFu);
            const __m128i add = _mm_set_epi16(0, pr, pg, pb, 0, pr, pg, pb);
            auto blend = [&](__m128i v) {
                const __m128i t = _mm_mullo_epi16(v, by);
                const __m128i q =
                    _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
                return _mm_add_epi16(q, add);
            };
            for (; x + 4 <= r.w; x += 4) {
                __m128i v;
                std::memcpy(&v, row + x, sizeof v);
                v = _mm_packus_epi16(blend(_mm_unpacklo_epi8(v, zero)), blend(_mm_unpackhi_epi8(v, zero)));
                std::memcpy(row + x, &v, sizeof v);
            }
#endif
            for (; x < r.w; ++x) {
                const Uint32 p = row[x];
                // The fourth byte comes out clear, as SDL writes it.
                row[x] = (MulLanes(p & 0x00FF00FFu, rest) + redBlue) |
                         ((MulLanes((p >> 8) & 0xFFu, rest) + green) << 8);
            }
        }
    }
    return true;
}

} // namespace engine
