#pragma once
// Draws the canvases of the UI system over the scene, lowest sorting order first: images
// (rectangles, rounded rectangles and circles with outlines, through each element's full
// transform: pixel rows when upright, triangles when turned), hole covers (pixel rows
// around the hole) and texts through SdlText, rendered at their size on the screen. What an
// opaque full-screen picture covers is not drawn. The images under a CachedPicture are drawn
// once into a texture, which is then drawn turned and moved with its object.
#include "engine/backend/sdl/SdlDirectFill.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/RectTransform.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Application;
class Graphic;
class HoleCover;
class Image;
class Sprite;
class Text;
class Transform;

class SdlCanvasPainter {
  public:
    explicit SdlCanvasPainter(SDL_Renderer* renderer);
    ~SdlCanvasPainter();
    SdlCanvasPainter(const SdlCanvasPainter&) = delete;
    SdlCanvasPainter& operator=(const SdlCanvasPainter&) = delete;

    // Gathers this frame's graphics; true when an opaque picture covers the whole screen,
    // so that nothing drawn before the canvases would be seen.
    bool Prepare(Application& app, int width, int height);
    // When the first graphic is a plain see-through rectangle over the whole screen (a veil
    // over the scene), it is not drawn: the scene is drawn through it instead (Veiled), which
    // fills the screen once in place of blending it again every frame.
    const SDL_Color* veil() const { return _veiled ? &_veil : nullptr; }
    // The graphics to draw this frame (from the last full-screen cover on), and Draw for
    // those in [from, to). EndFrame after the last.
    size_t Count() const { return _graphics.size() - _first; }
    void Draw(size_t from, size_t to);
    void EndFrame();
    // Draws only inside the area from now on (or everywhere again, when null).
    void Clip(const SDL_Rect* area);
    // How many leading graphics look as in the last frame; Keep remembers the leading
    // ones, and Kept tells whether this frame starts with them.
    size_t Unchanged() const;
    void Keep(size_t count);
    bool Kept(size_t count) const;
    // The screen area of the kept graphics from the given one on, as they were kept.
    bool KeptArea(size_t from, SDL_Rect& area) const;
    SdlText& text() { return _text; }
    // How many rows of a turned picture are drawn at a time with the software renderer.
    void SetPictureBand(int rows) { _pictureBand = std::max(1, rows); }
    // A picture as the software renderer keeps it when it is turned: its pixels, row by row
    // from the top, as indices into its colours (none when the object has no such picture).
    struct PictureColours {
        int width = 0, height = 0;
        std::vector<uint8_t> indices;
        std::vector<uint32_t> palette;
        float reach = 0;
    };
    PictureColours ColoursOf(const Transform& owner) const;

  private:
    // The rows of screen pixels [first, last) an opaque plain rectangle covers across the
    // whole width; false when g is not one.
    bool Band(const Graphic& g, int width, int& first, int& last) const;
    // The screen pixels a graphic may touch, with some to spare.
    SDL_Rect Bounds(const Graphic& g) const;
    // Whether g is a plain rectangle over every pixel of the screen, and its colour.
    bool Fills(const Graphic& g, int width, int height, SDL_Color& colour) const;
    // A plain rectangle across every pixel centre of the screen's width: the screen rows
    // its top and bottom lie on, and its colour.
    bool Across(const Graphic& g, int width, float& top, float& bottom, SDL_Color& colour) const;
    struct Picture;
    // Draws the images [from, to) of a cached picture's object through its picture.
    void DrawPicture(const Transform& owner, size_t from, size_t to);
    // Draws a picture turned by the angle of cosine c and sine s about its object's origin
    // on the screen; false when it cannot.
    bool DrawTurned(Picture& picture, Vector2 origin, float c, float s);
    // Clears the target and draws the images [from, to) into it through place, on a
    // picture of the given height.
    void DrawImages(size_t from, size_t to, const Matrix4x4& place, int height);
    // Makes a picture of w x h pixels as indices into its colours, drawn and read a band of
    // rows at a time; false (with no indices) when it cannot or has more than 256 colours.
    bool DrawInBands(Picture& picture, int w, int h, size_t from, size_t to, const Matrix4x4& place);
    bool MakeTexture(Picture& picture);
    static uint32_t Plain(uint32_t p);
    void DrawImage(const Image& image, const Matrix4x4& m);
    // Appends what decides the look of a graphic to _words.
    void Describe(const Graphic& g);
    void DrawImage(const Image& image);
    void DrawCover(const HoleCover& cover);
    void DrawText(const Text& text);
    // Adds a sprite (or a plain rectangle when null) covering r in local space.
    void AddShape(const Sprite* sprite, Rect r, Color tint, const Matrix4x4& m);
    // Fills a convex ring of points.
    void AddPolygonFill(const std::vector<Vector2>& ring, SDL_Color c, const Matrix4x4& m);
    // Fills a convex ring (minus a convex hole inside it) row by row; needs an upright transform.
    void AddSpans(const std::vector<Vector2>& ring, const std::vector<Vector2>* hole, SDL_Color c,
                  const Matrix4x4& m);
    void AddRing(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, SDL_Color c,
                 const Matrix4x4& m);
    SDL_Vertex ToScreen(Vector2 local, SDL_Color c, const Matrix4x4& m) const;
    // Starts or continues the batch of shapes for a colour.
    void Begin(SDL_Color c);
    void Flush();

    SDL_Renderer* _renderer;
    SdlText _text;
    int _width = 0;
    float _height = 0;
    bool _software = false;
    SDL_Rect _clip{};
    bool _clipped = false;
    std::vector<SDL_Vertex> _batch;
    std::vector<SDL_Vertex> _strip;
    std::vector<SDL_FPoint> _ringPoints;
    std::vector<SDL_FPoint> _holePoints;
    // The edges of a polygon that reach each row, for rows taken from the top down.
    struct EdgeSweep {
        void Start(const std::vector<SDL_FPoint>& poly);
        const std::vector<uint32_t>& Reach(const std::vector<SDL_FPoint>& poly, float y);
        std::vector<uint32_t> order, active;
        size_t next = 0;
    };
    EdgeSweep _ringSweep, _holeSweep;
    std::vector<SDL_FRect> _rects;
    std::vector<SDL_Rect> _bands;
    // The turned picture's colours, as laid over the window's pixels.
    std::array<CopyBlend, 256> _turnBlend;
    bool _batchOpaque = false;
    std::vector<Vector2> _outer;
    std::vector<Vector2> _inner;
    std::vector<Graphic*> _graphics;
    size_t _first = 0;
    SDL_Color _veil{};
    bool _veiled = false;
    // The looks of this frame's graphics (from _first), of the last frame's, and of the
    // kept ones: words, and where each graphic's end.
    std::vector<uint32_t> _words, _previousWords, _keptWords;
    // The rows opaque bands cover, found while looking for what covers the screen.
    std::vector<std::pair<int, int>> _coverRows;
    std::vector<SDL_Rect> _keptBounds;
    std::vector<size_t> _ends, _previousEnds;
    // For each graphic of _graphics, the object of the cached picture it belongs to, if any.
    std::vector<const Transform*> _owners;
    std::unordered_map<const Transform*, std::unique_ptr<Picture>> _pictures;
    std::vector<uint32_t> _pictureWords;
    int _pictureBand = 32;
    // The rows of the band of a picture being made, the only ones drawn.
    int _bandTop = std::numeric_limits<int>::min(), _bandBottom = std::numeric_limits<int>::max();
    uint64_t _frame = 0;
};

} // namespace engine
