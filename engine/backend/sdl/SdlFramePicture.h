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
// With the software renderer drawing into the window's surface, the picture is drawn there
// and kept in memory as runs of equal pixels (mostly flat areas: a small part of the 2 MB a
// screen-sized texture takes), then written back into the surface; otherwise in the texture.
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
    // Frees the texture and forgets the picture; call before the renderer goes.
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

    // The surface the renderer draws into when the picture can be kept as runs: a software
    // renderer drawing into its window, 4 bytes a pixel, of the given size.
    static SDL_Surface* DirectSurface(SDL_Renderer* renderer, int width, int height);
    // Puts the picture into the frame: copies the texture, or writes the runs into the surface.
    void Put(SDL_Renderer* renderer);
    // Keeps rows [first, last) of the surface as runs, replacing those kept.
    void Encode(const SDL_Surface& surface, int first, int last);
    // What is drawn between these goes into the picture (rows first to last of it): into the
    // texture, or into the frame holding the picture, kept as runs from there.
    bool BeginDrawing(SDL_Renderer* renderer, SDL_Texture*& target);
    void EndDrawing(SDL_Renderer* renderer, SDL_Texture* target, int first, int last);

    SDL_Texture* _texture = nullptr;
    // The picture as runs, row after row, and where each row starts in them. A run is a
    // count with the top bit clear and one pixel repeated that many times, or the top bit
    // set and that many pixels as they are.
    std::vector<Uint32> _runs, _spare;
    std::vector<Uint32> _rowStart;
    bool _direct = false;
    // The surface of this frame's drawing when the picture is kept as runs.
    SDL_Surface* _surface = nullptr;
    // The surface holds the picture already (just drawn there), so putting it is skipped.
    bool _inFrame = false;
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
