#pragma once
// A picture of what stands still in the frame: the background, the scene's still triangles
// (drawn alike in the frame before and under nothing that moves: the floor, the board) and,
// when nothing of the scene moves, the canvases' leading graphics that came out the same
// (a screen standing still). It is kept in a texture of the screen's size and copied at
// the start of every frame for as long as the same things stand still, and only the rest
// is drawn over it. Pixel for pixel the frame is the one drawn in full: the picture is drawn
// the same way, in the window's pixel format, and nothing drawn later lies under it.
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

    // Draws the background and the scene: the picture (made again first when other things
    // stand still now) and the moving triangles over it, or all of it. Returns how many of
    // the canvases' leading graphics the picture holds.
    size_t Draw(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas, int width,
                int height, SDL_Color background);
    // Frees the texture; call before the renderer goes.
    void Release();

  private:
    bool Make(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas, int width, int height,
              SDL_Color background, size_t triangles, size_t graphics);

    // Draws again the part of the picture where its still triangles changed.
    bool Mend(SDL_Renderer* renderer, SdlMeshPainter& meshes, SDL_Color background);

    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    SDL_Color _background{};
    // What the picture holds.
    size_t _triangles = 0, _graphics = 0;
};

} // namespace engine
