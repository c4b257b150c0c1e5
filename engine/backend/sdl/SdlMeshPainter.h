#pragma once
// Draws the live mesh renderers through the main camera: flat-shaded triangles lit by one
// directional light, back faces culled, large triangles split into pieces, clipped at the
// near plane and sorted back to front (painter's algorithm per triangle), submitted in one
// SDL_RenderGeometry call per run of opaque or see-through triangles. Building and drawing
// are apart so that the backend can keep a picture of the leading triangles that stay the
// same from frame to frame and draw only the rest.
#include "engine/math/Vector3.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Application;

class SdlMeshPainter {
  public:
    // Direction the light travels, in world space.
    static Vector3 LightDirection();

    // This frame's triangles, back to front (the last frame's are kept for Unchanged). With
    // a veil, each colour comes out as it would under that see-through colour.
    void Build(Application& app, int width, int height, const SDL_Color* veil = nullptr);
    // A colour seen through a see-through one laid over it, rounded as the renderer's
    // blended rectangle fill does.
    static SDL_Color Veiled(SDL_Color under, SDL_Color veil);
    // No triangles this frame (the scene is hidden).
    void Skip();
    size_t Count() const { return _vertices.size() / 3; }
    // Draws the triangles [from, to) of the list.
    void Draw(SDL_Renderer* renderer, size_t from, size_t to);
    // Splits this frame's triangles into still ones (drawn alike in the last frame, and
    // under no other triangle that comes before them) and moving ones: the still ones can
    // be drawn first, from a picture, and the moving ones over them, in their order. Also
    // tells whether the kept still triangles can stay in their picture: all still there,
    // in their order, under nothing else.
    void Partition(int width, int height);
    size_t StillCount() const { return _stillHashes.size(); }
    bool AllStill() const { return _stillHashes.size() == Count(); }
    // Takes every triangle of this frame as still.
    void AllAsStill();
    void DrawStill(SDL_Renderer* renderer);
    void DrawMoving(SDL_Renderer* renderer);
    // Remembers this frame's still triangles (or none) as kept.
    void KeepStill();
    void KeepNone() {
        _keptHashes.clear();
        _keptSet.Clear();
        _keptBoxes.clear();
    }
    // The screen area where this frame's still triangles and the kept ones differ, when the
    // triangles both have come in the same order; false when they do not.
    bool ChangedArea(SDL_Rect& area) const;
    // Draws the still triangles that reach into the area, clipped to it.
    void DrawStillIn(SDL_Renderer* renderer, const SDL_Rect& area);
    bool KeptHold() const { return _keptHolds; }
    size_t KeptCount() const { return _keptHashes.size(); }
    // Draws every triangle that is not in the kept picture, in order.
    void DrawOverKept(SDL_Renderer* renderer);
    // A few screen rectangles that hold every triangle drawn over the picture (those not in
    // the kept one, or the moving ones), and their total area.
    long MovingAreas(bool overKept, int width, int height, std::vector<SDL_Rect>& areas);
    // Draws, clipped to the area, the triangles of the picture that reach into it, then (with
    // over) those drawn over it: the scene there as drawn in full.
    void DrawIn(SDL_Renderer* renderer, const SDL_Rect& area, bool overKept, bool over = true);

  private:
    // A set of triangle hashes, each looked up in about one step: they are well mixed already.
    class HashSet {
      public:
        void Assign(const std::vector<uint64_t>& hashes);
        void Clear();
        bool Contains(uint64_t h) const;

      private:
        // Open addressing; 0 marks an empty slot, so a hash of 0 is kept apart.
        std::vector<uint64_t> _slots;
        size_t _mask = 0;
        bool _zero = false;
    };

    void DrawSelected(SDL_Renderer* renderer, bool still);
    // Marks as still the triangles in the set that lie under nothing else before them.
    void Split(int width, int height, const HashSet& stillSet);
    // Where opaque triangles can be filled straight into the window's surface; looked up
    // once for each drawing.
    struct Direct {
        SDL_Surface* surface = nullptr;
        SDL_Rect clip{};
        bool checked = false;
    };
    void DrawRun(SDL_Renderer* renderer, size_t from, size_t to, Direct& direct);
    // Draws, in order, the triangles of [0, count) that pick takes.
    template <typename Pick> void DrawPicked(SDL_Renderer* renderer, size_t count, Pick pick);
    // Fills opaque triangles into the surface, as the renderer would.
    static void FillDirect(SDL_Renderer* renderer, SDL_Surface& surface, const SDL_Rect& clip,
                           const SDL_Vertex* vertices, size_t triangles);
    SDL_Vertex Project(Vector3 view, SDL_Color c) const;
    void Emit(Vector3 a, Vector3 b, Vector3 c, SDL_Color color, float depth);
    // Splits (into 4^splits pieces), clips and emits one lit view-space triangle.
    void Add(Vector3 a, Vector3 b, Vector3 c, SDL_Color color, int splits);

    // This frame's triangles, three vertices each; while building, in the order made, with
    // their depths beside them.
    std::vector<SDL_Vertex> _vertices;
    std::vector<float> _depths;
    // The depth order, worked out in Build.
    std::vector<uint32_t> _order;
    // Each triangle's hash and whether it is still; the hashes of the still triangles in
    // order, and of the kept ones; the last frame's hashes and the kept ones as sets.
    std::vector<uint64_t> _hashes, _stillHashes, _keptHashes;
    HashSet _previousSet, _keptSet;
    // The still triangles' hashes as a set while the changed area is looked for, kept between
    // frames so that its slots are not made again each time.
    mutable HashSet _stillSet;
    std::vector<uint8_t> _still, _keptStill;
    // The kept triangles' screen boxes, in the order of their hashes.
    std::vector<SDL_Rect> _keptBoxes;
    SDL_Rect Box(size_t triangle) const;
    bool _keptHolds = false;
    // Screen tiles that moving triangles touch.
    std::vector<uint8_t> _tiles;
    std::vector<int> _stack;
    std::vector<Vector3> _local;
    std::vector<Vector3> _view;
    float _near = 0.3f;
    float _sx = 1, _sy = 1, _cx = 0, _cy = 0;
};

} // namespace engine
