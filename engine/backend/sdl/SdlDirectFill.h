#pragma once
// Drawing straight into the window's surface, pixel for pixel as the software renderer
// draws there, where the renderer's own loops cost much more.
//
// Flat opaque triangles, as the renderer's fill writes them: corners cut to whole pixels, a pixel taken when
// its centre is inside, edges shared by two triangles given to one of them (top-left rule).
// The renderer tests every pixel of a triangle's bounding box; this walks only each row's
// span, which for long thin triangles is a small part of the box.
#include <SDL.h>

#include <cstddef>

namespace engine {

// Writes the pixel count times, a block of 16 at a time as wide stores where it can.
void FillPixels(Uint32* out, size_t count, Uint32 pixel);

// The window's surface when the software renderer draws straight into it (no target
// texture, the whole window as viewport, no scale), and the renderer's clip area within it;
// null otherwise. What was asked of the renderer before must be flushed before drawing there.
SDL_Surface* DrawnSurface(SDL_Renderer* renderer, SDL_Rect& clip);

// Fills the triangle's pixels inside clip (already within the surface) with pixel. False,
// with nothing written, for corners so far out that the renderer's integer test could
// overflow: such a triangle is drawn through the renderer.
bool FillTriangle(SDL_Surface& surface, const SDL_Rect& clip, const SDL_FPoint corners[3], Uint32 pixel);

// Blends colour over the rectangles' pixels inside clip as the renderer's blended
// rectangle fill does (its per-pixel loop is the costly part of a see-through panel). False,
// with nothing written, for a surface format other than 32-bit RGB.
bool BlendRects(SDL_Surface& surface, const SDL_Rect& clip, const SDL_FRect* rects, size_t count,
                SDL_Color colour);

// A straight-alpha ARGB colour laid over a pixel of a 32-bit RGB surface as the renderer's
// copy of a blended ARGB texture lays it: alpha 0 leaves the pixel, 255 puts the colour,
// anything between adds each channel times alpha to the pixel's times the rest, each shifted
// down by 8 (the unused byte blended as a channel of 255).
class CopyBlend {
  public:
    explicit CopyBlend(Uint32 argb = 0);
    Uint32 Over(Uint32 pixel) const {
        if (_keep == kLeave) {
            return pixel;
        }
        if (_keep == 0) {
            return _add;
        }
        const Uint32 redBlue = ((pixel & 0x00ff00ffu) * _keep >> 8) & 0x00ff00ffu;
        const Uint32 alphaGreen = (((pixel >> 8) & 0x00ff00ffu) * _keep) & 0xff00ff00u;
        return _add + redBlue + alphaGreen;
    }
    bool Leaves() const { return _keep == kLeave; }

  private:
    static constexpr Uint32 kLeave = 256;
    Uint32 _add = 0, _keep = kLeave;
};

// Whether this SDL's copy of a blended ARGB texture onto a 32-bit RGB surface rounds as
// CopyBlend does; found once, by such a copy of every channel value under every alpha.
bool CopyBlendMatchesRenderer();

} // namespace engine
