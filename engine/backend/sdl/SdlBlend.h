#pragma once
// Blends a see-through colour over rectangles of a surface straight in its memory, pixel for
// pixel as SDL's software renderer blends a filled rectangle (its colour times its alpha,
// added to each channel times the rest, both rounded down), only several times faster: a
// full-screen cover is blended every frame.
#include <SDL.h>

namespace engine {

// Blends c over the rectangles, clipped to clip and to the surface; false (and nothing
// drawn) when the surface is not 32-bit XRGB, the only layout this is made for.
bool BlendRects(SDL_Surface& surface, const SDL_Rect* rects, int count, const SDL_Rect& clip, SDL_Color c);

} // namespace engine
