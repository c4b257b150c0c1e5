#pragma once
// Drawing straight into the window's surface, pixel for pixel as the software renderer
// draws there, where the renderer's own loops cost much more.
//
// Flat opaque triangles, as the renderer's fill writes them: corners cut to whole pixels, a pixel taken when
// its centre is inside, edges shared by two triangles given to one of them (top-left rule).
// The renderer tests every pixel of a triangle's bounding box; this walks only each row's
// span, which for long thin triangles is a small part of the box.
#include <SDL.h>

namespace engine {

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

} // namespace engine
