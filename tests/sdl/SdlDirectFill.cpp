// The direct fills against the software renderer's own: the same pixels for every triangle,
// whatever its corners, winding, clip or the triangles it shares edges with, and for every
// see-through rectangle over every pixel colour.
#include "engine/backend/sdl/SdlDirectFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 64, kHeight = 48;

// Holds two surfaces of the same size and format: ours is written by the direct fills, theirs by
// SDL's software renderer. Each drawing method puts both into the same starting state, so one
// object can serve many rounds, and Differences then says whether the two ways agree.
struct Surfaces {
    Surfaces() {
        ours = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        theirs = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
        // The renderer draws straight into the pixels of theirs, so results can be read from the
        // surface without a read-back call.
        renderer = SDL_CreateSoftwareRenderer(theirs);
        // Triangles without a texture take the renderer's draw blend mode; with none, they
        // overwrite pixels as FillTriangle's plain pixel value does.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    ~Surfaces() {
        // The renderer goes first because it still refers to the surface it draws into.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(ours);
    }
    // The raw pointers are owned here, so a copy would free them twice.
    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;

    // Draws the triangles both ways over a cleared surface, clipped to clip when given.
    void Draw(const std::vector<SDL_FPoint>& corners, const SDL_Rect* clip = nullptr) {
        SDL_FillRect(ours, nullptr, 0);
        SDL_FillRect(theirs, nullptr, 0);
        // A null clip switches clipping off, which also clears whatever clip an earlier call left
        // on the renderer.
        SDL_RenderSetClipRect(renderer, clip);
        const SDL_Rect whole{0, 0, kWidth, kHeight};
        SDL_Rect area = whole;
        if (clip) {
            // The direct fill gets its limits already cut to the surface, while the renderer gets
            // the clip as given. For example, {50, 30, 40, 40} becomes {50, 30, 14, 18} on the 64
            // by 48 surface.
            SDL_IntersectRect(clip, &whole, &area);
        }
        std::vector<SDL_Vertex> vertices;
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            // Each triangle its own colour, so that a pixel given to the wrong one shows.
            const auto n = static_cast<Uint8>(i / 3 + 1);
            const SDL_Color colour{n, static_cast<Uint8>(n * 7), static_cast<Uint8>(255 - n), 255};
            const Uint32 pixel = SDL_MapRGBA(ours->format, colour.r, colour.g, colour.b, colour.a);
            const SDL_FPoint triangle[3] = {corners[i], corners[i + 1], corners[i + 2]};
            // A refusal counts as a failure here: the shapes passed to Draw are all ones the
            // direct fill must accept.
            EXPECT_TRUE(FillTriangle(*ours, area, triangle, pixel));
            for (int k = 0; k < 3; ++k) {
                vertices.push_back({triangle[k], colour, {0, 0}});
            }
        }
        // The triangles go to the renderer in one call, in the same order as they were filled
        // above, so where they overlap the later colour wins in both surfaces.
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        // SDL may queue drawing commands; without the flush the surface could still be missing
        // them when it is compared.
        SDL_RenderFlush(renderer);
    }
    // Both surfaces hold pixels of every value in each channel, then the rectangles are
    // blended over them both ways.
    void Blend(const std::vector<SDL_FRect>& rects, SDL_Color colour, const SDL_Rect* clip = nullptr) {
        for (SDL_Surface* surface : {ours, theirs}) {
            for (int y = 0; y < kHeight; ++y) {
                auto* row =
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < kWidth; ++x) {
                    // v runs from 0 to 3071. Its low byte passes through all 256 values twelve
                    // times, and the other two channels are derived from it and wrap, so the three
                    // don't move in step.
                    const auto v = static_cast<Uint32>(y * kWidth + x);
                    row[x] = SDL_MapRGB(surface->format, static_cast<Uint8>(v),
                                        static_cast<Uint8>(v * 3 + 17), static_cast<Uint8>(255 - v / 7));
                }
            }
        }
        SDL_RenderSetClipRect(renderer, clip);
        const SDL_Rect whole{0, 0, kWidth, kHeight};
        SDL_Rect area = whole;
        if (clip) {
            SDL_IntersectRect(clip, &whole, &area);
        }
        EXPECT_TRUE(BlendRects(*ours, area, rects.data(), rects.size(), colour));
        // Blending is on for this fill alone; the mode is put back below, since a later Draw
        // expects plain overwriting.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectsF(renderer, rects.data(), static_cast<int>(rects.size()));
        SDL_RenderFlush(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    // Counts the pixels that differ, comparing whole 32-bit words so that the unused fourth byte
    // has to match as well. Rows are found through each surface's own pitch, which is in bytes and
    // may exceed the width times four.
    int Differences() const {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* a =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ours->pixels) + y * ours->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(theirs->pixels) +
                                                            y * theirs->pitch);
            for (int x = 0; x < kWidth; ++x) {
                count += a[x] != b[x];
            }
        }
        return count;
    }
    // Looks only at ours and takes zero as empty, so it means something only after Draw's clearing
    // or on a newly created surface, which SDL fills with zeros. After Blend it would report the
    // background pattern.
    bool Drawn() const {
        for (int y = 0; y < kHeight; ++y) {
            const auto* a =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ours->pixels) + y * ours->pitch);
            for (int x = 0; x < kWidth; ++x) {
                if (a[x] != 0) {
                    return true;
                }
            }
        }
        return false;
    }

    SDL_Surface* ours;
    SDL_Surface* theirs;
    SDL_Renderer* renderer;
};

// The corners are read in threes, one triangle each, and the name is printed when a case fails.
struct Case {
    const char* name;
    std::vector<SDL_FPoint> corners;
};

} // namespace

TEST(SdlDirectFill, GivesTheRenderersPixels) {
    const Case cases[] = {
        {"clockwise", {{5, 5}, {40, 8}, {12, 30}}},
        {"anticlockwise", {{5, 5}, {12, 30}, {40, 8}}},
        {"fractional corners", {{5.7f, 5.2f}, {40.9f, 8.5f}, {12.1f, 30.99f}}},
        {"long and thin", {{0.5f, 0.5f}, {63.5f, 47.2f}, {63.9f, 44.1f}}},
        {"level top and bottom edges", {{10, 10}, {50, 10}, {30, 40}, {10, 40}, {30, 10}, {50, 40}}},
        {"a square in two halves", {{8, 8}, {40, 8}, {40, 40}, {8, 8}, {40, 40}, {8, 40}}},
        {"a square the other way", {{8, 8}, {40, 40}, {40, 8}, {8, 8}, {8, 40}, {40, 40}}},
        {"a fan around a point",
         {{30, 20},
          {10, 5},
          {50, 6},
          {30, 20},
          {50, 6},
          {55, 40},
          {30, 20},
          {55, 40},
          {5, 44},
          {30, 20},
          {5, 44},
          {10, 5}}},
        {"corners off the screen", {{-30.5f, -10.2f}, {90.7f, 20.1f}, {10.3f, 70.9f}}},
        {"corners just left of zero", {{-0.9f, -0.6f}, {20, 0.4f}, {-0.2f, 25}}},
        {"wholly off the screen", {{-30, -10}, {-5, -20}, {-10, -2}}},
        {"a line", {{5, 5}, {20, 20}, {35, 35}}},
        {"within one pixel", {{10.1f, 10.1f}, {10.8f, 10.2f}, {10.5f, 10.9f}}},
    };
    Surfaces s;
    for (const Case& c : cases) {
        s.Draw(c.corners);
        EXPECT_EQ(s.Differences(), 0) << c.name;
    }
    // The ones that should draw something do.
    s.Draw(cases[0].corners);
    // Two empty surfaces would also show no differences, so this proves that the comparison above
    // had something to compare.
    EXPECT_TRUE(s.Drawn());
}

TEST(SdlDirectFill, GivesTheRenderersPixelsInAClip) {
    // The triangle reaches past the left, top and bottom edges, so the clip and the surface bounds
    // both come into play.
    const std::vector<SDL_FPoint> corners = {{-4.5f, 2.2f}, {60.3f, -3.1f}, {30.7f, 52.6f}};
    // In turn: a clip well inside, a single pixel, one running off the right and bottom, and one
    // starting above and left of the surface, which is cut to {0, 0, 15, 15}.
    const SDL_Rect clips[] = {{10, 12, 20, 15}, {0, 0, 1, 1}, {50, 30, 40, 40}, {-5, -5, 20, 20}};
    Surfaces s;
    for (const SDL_Rect& clip : clips) {
        s.Draw(corners, &clip);
        EXPECT_EQ(s.Differences(), 0) << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
    }
}

TEST(SdlDirectFill, GivesTheRenderersPixelsForManyRandomTriangles) {
    // The fixed seed makes the generator give the same sequence on every run, so a failing round
    // can be repeated.
    std::mt19937 random(7);
    // Corners may fall up to 20 pixels outside the surface on any side, so many of the triangles
    // need cutting at the edges.
    std::uniform_real_distribution<float> x(-20.0f, kWidth + 20.0f), y(-20.0f, kHeight + 20.0f);
    Surfaces s;
    for (int round = 0; round < 300; ++round) {
        // A mesh of triangles sharing corners, as a split face is.
        std::vector<SDL_FPoint> points;
        for (int i = 0; i < 5; ++i) {
            points.push_back({x(random), y(random)});
        }
        std::vector<SDL_FPoint> corners;
        // Five points make a fan of three triangles: 0-1-2, 0-2-3 and 0-3-4. Neighbours share an
        // edge, and because the points are random they may also overlap, so the order of drawing
        // is tested too.
        for (int i = 0; i + 2 < 5; ++i) {
            corners.insert(corners.end(), {points[0], points[static_cast<size_t>(i + 1)],
                                           points[static_cast<size_t>(i + 2)]});
        }
        s.Draw(corners);
        // Stops at the first bad round instead of reporting up to 300 of them.
        ASSERT_EQ(s.Differences(), 0) << "round " << round;
    }
}

TEST(SdlDirectFill, LeavesCornersFarOutToTheRenderer) {
    Surfaces s;
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    const SDL_FPoint far[3] = {{-100000.0f, 5}, {40, 8}, {12, 30}};
    // False tells the caller that the triangle was not drawn and has to go to the renderer
    // instead.
    EXPECT_FALSE(FillTriangle(*s.ours, whole, far, 0xffffffu));
    // NaN fails every ordered comparison, so a range check that only asks whether a corner is too
    // far out would let it through.
    const SDL_FPoint notANumber[3] = {{std::nanf(""), 5}, {40, 8}, {12, 30}};
    EXPECT_FALSE(FillTriangle(*s.ours, whole, notANumber, 0xffffffu));
    // A refusal must leave the surface untouched; a partly filled triangle would show here, from
    // either call.
    EXPECT_FALSE(s.Drawn());
}

TEST(SdlDirectFill, BlendsAsTheRenderersRectangleFill) {
    // The top half, a single row, a block overlapping that row so that some pixels are blended
    // twice, one reaching off the left and bottom, and one of zero width that must draw nothing.
    const std::vector<SDL_FRect> rects = {
        {0, 0, kWidth, kHeight / 2}, {3, 30, 20, 1}, {10, 28, 40, 12}, {-5, 44, 30, 10}, {60, 2, 0, 5}};
    // The alphas include both ends, 0 and 255, and their neighbours 1 and 254, where rounding
    // shortcuts are most likely to differ.
    const SDL_Color colours[] = {{0, 0, 0, 128},    {255, 255, 255, 1}, {255, 210, 30, 254},
                                 {12, 200, 99, 77}, {40, 80, 120, 0},   {255, 0, 255, 255}};
    Surfaces s;
    for (const SDL_Color c : colours) {
        s.Blend(rects, c);
        EXPECT_EQ(s.Differences(), 0) << int{c.r} << " " << int{c.g} << " " << int{c.b} << " " << int{c.a};
    }
    // Covers columns 5 to 34 and rows 20 to 34, so it cuts through the first three rectangles and
    // leaves out the fourth, which starts at row 44.
    const SDL_Rect clip{5, 20, 30, 15};
    s.Blend(rects, colours[3], &clip);
    EXPECT_EQ(s.Differences(), 0) << "clipped";
}

// See-through rows are blended straight into the window's pixels: they must come out as SDL's
// software renderer blends them, for every channel value under every alpha, clipped alike,
// with rectangles reaching off the surface.
TEST(SdlDirectFill, BlendsEveryChannelUnderEveryAlphaAsTheRenderer) {
    // Returns a new surface with the same pattern each time; the caller frees it.
    auto surface = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGB888);
        for (int y = 0; y < 256; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < 256; ++x) {
                // Every value in each channel, and a fourth byte that is not clear.
                row[x] = 0xA5000000u | static_cast<Uint32>(x << 16) | static_cast<Uint32>(y << 8) |
                         static_cast<Uint32>((x * 7 + y) & 255);
            }
        }
        return s;
    };
    const SDL_Rect rects[] = {{0, 0, 256, 200}, {-20, 200, 300, 30}, {240, 230, 40, 40}, {10, 250, 5, 1}};
    // The same rectangles as floats for BlendRects, while SDL takes the integer ones. Whole
    // numbers this small convert exactly, so both sides get identical input.
    SDL_FRect frects[4];
    for (int i = 0; i < 4; ++i) {
        frects[i] = {static_cast<float>(rects[i].x), static_cast<float>(rects[i].y),
                     static_cast<float>(rects[i].w), static_cast<float>(rects[i].h)};
    }
    // The clip keeps columns 3 to 252 and rows 5 to 244. It trims the corner block to 13 by 15
    // pixels and drops the last rectangle, at row 250, altogether.
    const SDL_Rect whole{0, 0, 256, 256}, clip{3, 5, 250, 240};
    // The zero alphas are only placeholders; the loop below puts each alpha from 0 to 255 in their
    // place.
    const SDL_Color colours[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {17, 128, 250, 0}, {200, 1, 99, 0}};
    // Never drawn on, so it shows what the pixels were before blending.
    SDL_Surface* fresh = surface();
    for (const SDL_Rect* within : {&whole, &clip}) {
        for (SDL_Color c : colours) {
            for (int a = 0; a < 256; ++a) {
                c.a = static_cast<Uint8>(a);
                SCOPED_TRACE(testing::Message() << "colour " << int{c.r} << " " << int{c.g} << " " << int{c.b}
                                                << " alpha " << a << (within == &clip ? " clipped" : ""));
                // Blending changes the pixels it reads, so each round needs two new surfaces with
                // the starting pattern.
                SDL_Surface* bySdl = surface();
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
                ASSERT_NE(renderer, nullptr) << SDL_GetError();
                if (within == &clip) {
                    SDL_RenderSetClipRect(renderer, &clip);
                }
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRects(renderer, rects, 4);
                // The drawing has to be finished before the renderer is destroyed; the surface
                // outlives it and holds the result.
                SDL_RenderFlush(renderer);
                SDL_DestroyRenderer(renderer);
                SDL_Surface* ours = surface();
                SDL_Rect area;
                ASSERT_TRUE(SDL_IntersectRect(within, &whole, &area));
                ASSERT_TRUE(BlendRects(*ours, area, frects, 4, c));
                // One comparison covers the whole surface because 256 pixels of four bytes fill a
                // row with no padding. The fourth byte, set to 0xA5 at the start, is compared too.
                EXPECT_EQ(std::memcmp(ours->pixels, bySdl->pixels, 256u * 256u * 4u), 0);
                // Guards against both sides doing nothing: at half alpha the pattern must have
                // changed.
                if (a == 128) {
                    EXPECT_NE(std::memcmp(ours->pixels, fresh->pixels, 256u * 256u * 4u), 0) << "it blends";
                }
                SDL_FreeSurface(ours);
                SDL_FreeSurface(bySdl);
            }
        }
    }
    // Another layout is left to SDL.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    // The area given is larger than this 8 by 8 surface, so the refusal has to come before any
    // pixel is written.
    EXPECT_FALSE(BlendRects(*other, whole, frects, 1, {0, 0, 0, 128}));
    SDL_FreeSurface(other);
    SDL_FreeSurface(fresh);
}

// A colour laid over a pixel as SDL's copy of a blended ARGB texture lays it: every channel
// value under every alpha over every pixel value, and the unused byte as SDL leaves it.
TEST(SdlDirectFill, LaysColoursOverPixelsAsTheRenderersBlendedCopy) {
    // The direct formula is only right where SDL rounds the same way, so the exact comparison
    // below is made only if this check finds that they match.
    if (!CopyBlendMatchesRenderer()) {
        GTEST_SKIP() << "this SDL's copy rounds otherwise, so turned pictures go through it";
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Row a, column v: the value v in each channel (turned about in two), under alpha a.
    std::vector<Uint32> colours(256 * 256), before(256 * 256);
    for (Uint32 a = 0; a < 256; ++a) {
        for (Uint32 v = 0; v < 256; ++v) {
            colours[a * 256 + v] = (a << 24) | (v << 16) | ((255 - v) << 8) | (v ^ 0x5au);
        }
    }
    ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, colours.data(), 256 * 4), 0);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // The pitch is in bytes; dividing by four gives the step between rows in pixels.
    const int stride = surface->pitch / 4;
    int wrong = 0;
    // Each pass fills the surface with one pixel value, then lays all 65536 pairs of colour and
    // alpha over it. Over the 256 passes each channel meets every combination of source, alpha and
    // destination.
    for (Uint32 d = 0; d < 256; ++d) {
        for (int i = 0; i < 256 * 256; ++i) {
            // The old pixels are kept in before, since the copy overwrites them and the formula
            // needs them as input. The top byte also varies with d, which shows what happens to
            // it.
            before[static_cast<size_t>(i)] = ((d * 7) << 24) | (d << 16) | ((255 - d) << 8) | (d ^ 0x33u);
            pixels[(i / 256) * stride + i % 256] = before[static_cast<size_t>(i)];
        }
        // Texture and surface are both 256 by 256, so the copy is one to one and texel i lands on
        // pixel i without scaling.
        ASSERT_EQ(SDL_RenderCopy(renderer, texture, nullptr, nullptr), 0);
        SDL_RenderFlush(renderer);
        for (int i = 0; i < 256 * 256; ++i) {
            const size_t at = static_cast<size_t>(i);
            // Mismatches are added up and checked once at the end, as an expectation for each of
            // some 16.7 million pixels would be slow and could flood the output.
            wrong += pixels[(i / 256) * stride + i % 256] != CopyBlend(colours[at]).Over(before[at]);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(CopyBlend(0x00ffffffu).Over(0x12345678u), 0x12345678u) << "clear leaves the pixel";
    EXPECT_EQ(CopyBlend(0xff102030u).Over(0x12345678u), 0xff102030u) << "opaque puts the colour";
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
