#pragma once
// A picture of what stands still in the frame: the background, the scene's still triangles
// (drawn alike in the frame before and under nothing that moves: the floor, the board) and
// the canvases' leading graphics that have come out the same for a while (a screen standing
// still, a card over the board). It is kept in a texture of the screen's size and copied at
// the start of every frame for as long as the same things stand still, and only the rest
// is drawn over it. Where triangles move under graphics it holds (in a small part of the
// screen only), the scene there and those graphics are drawn again over it. Pixel for pixel
// the frame is the one drawn in full: the picture is drawn the same way, in the window's
// pixel format, and nothing drawn later lies under it.
#include <SDL.h>

#include <cstddef>
#include <vector>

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
    bool Mend(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas, SDL_Color background);
    // Leaves out of the picture the graphics that no longer look the same, those after them
    // and those from most on, where that is a small part of the screen.
    void Drop(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas, size_t most);
    // Draws the canvases' graphics from those it holds up to graphics into the picture.
    void Add(SDL_Renderer* renderer, SdlCanvasPainter& canvas, size_t graphics);

    // Whether the triangles drawn over the picture (those not in the kept one, or the moving
    // ones), found in areas, lie in at most a share-th of the screen.
    bool Patches(SdlMeshPainter& meshes, bool overKept, int width, int height, std::vector<SDL_Rect>& areas,
                 long share);
    // Draws the triangles not in the picture over it; where it holds graphics, in the areas
    // with the scene there and the graphics over it drawn again.
    void DrawOver(SDL_Renderer* renderer, SdlMeshPainter& meshes, SdlCanvasPainter& canvas, bool overKept,
                  const std::vector<SDL_Rect>& areas);

    SDL_Texture* _texture = nullptr;
    int _width = 0, _height = 0;
    SDL_Color _background{};
    // What the picture holds.
    size_t _triangles = 0, _graphics = 0;
    // Where triangles are drawn over the kept picture, and over a new one.
    std::vector<SDL_Rect> _areas, _newAreas;
    // How many of the canvases' leading graphics came out unchanged, in the last frames.
    static constexpr size_t kSteadyFrames = 12;
    size_t _unchanged[kSteadyFrames] = {};
    size_t _frame = 0;
    // Whether the picture held in the last frame.
    bool _held = false;
};

} // namespace engine
