#pragma once
// A picture of the start of the frame: the background, the scene's leading triangles and
// the canvases' leading graphics that came out the same as in the frame before (the floor
// and the board, a screen standing still), kept in a texture of the screen's size and
// copied at the start of every frame for as long as they stay the same, so that only the
// rest is drawn. Pixel for pixel the frame is the one drawn in full: the picture is drawn
// the same way, in the window's pixel format.
#include <SDL.h>

#include <cstddef>

namespace engine {

class SdlCanvasPainter;
class SdlMeshPainter;

class SdlFramePicture {
  public:
    SdlFramePicture() = default;
    SdlFramePicture(const SdlFramePicture&) = delete;
    SdlFramePicture& operator=(const SdlFramePicture&) = delete;
    ~SdlFramePicture() = default;

    // Starts the frame: copies the picture (made again first when the frame starts with
    // other things that also stood still in the frame before) or clears to the background.
    // Returns how many of the frame's items (the triangles, then the graphics) it holds.
    size_t Draw(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas, int width,
                int height, SDL_Color background);
    // Frees the texture; call before the renderer goes.
    void Release();

  private:
    bool Make(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas, int width, int height,
              SDL_Color background, size_t triangles, size_t graphics);

    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    SDL_Color _background{};
    // What the picture holds.
    size_t _triangles = 0, _graphics = 0;
};

} // namespace engine
