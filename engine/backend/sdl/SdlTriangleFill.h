#pragma once
// Flat opaque triangles written straight into a 32-bit surface, pixel for pixel as the
// software renderer's own fill writes them: corners cut to whole pixels, a pixel taken when
// its centre is inside, edges shared by two triangles given to one of them (top-left rule).
// The renderer tests every pixel of a triangle's bounding box; this walks only each row's
// span, which for long thin triangles is a small part of the box.
#include <SDL.h>

namespace engine {

// Fills the triangle's pixels inside clip (already within the surface) with pixel. False,
// with nothing written, for corners so far out that the renderer's integer test could
// overflow: such a triangle is drawn through the renderer.
bool FillTriangle(SDL_Surface& surface, const SDL_Rect& clip, const SDL_FPoint corners[3], Uint32 pixel);

} // namespace engine
