#pragma once
// Draws the live mesh renderers through the main camera: flat-shaded triangles lit by one
// directional light, back faces culled, large triangles split into pieces, clipped at the
// near plane and sorted back to front (painter's algorithm per triangle), submitted in one
// SDL_RenderGeometry call per run of opaque or see-through triangles. The far part of the
// list that came out the same as in the frame before is kept as a picture (a texture of
// the screen's size) and copied instead of drawn, for as long as it stays the same.
#include "engine/math/Vector3.h"

#include <SDL.h>

#include <vector>

namespace engine {

class Application;

class SdlMeshPainter {
  public:
    // Direction the light travels, in world space.
    static Vector3 LightDirection();

    SdlMeshPainter() = default;
    SdlMeshPainter(const SdlMeshPainter&) = delete;
    SdlMeshPainter& operator=(const SdlMeshPainter&) = delete;
    ~SdlMeshPainter();

    // Clears the frame to the background and draws the scene. The renderer must outlive
    // the painter's picture: call ReleaseCache before destroying it.
    void Draw(Application& app, SDL_Renderer* renderer, int width, int height, SDL_Color background);
    void ReleaseCache();
    size_t lastTriangleCount() const { return _order.size(); }

  private:
    static void Clear(SDL_Renderer* renderer, SDL_Color background);
    void DrawRuns(SDL_Renderer* renderer, size_t from, size_t to);
    static size_t CommonPrefix(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b);
    bool CacheHolds(SDL_Renderer* renderer, int width, int height, SDL_Color background) const;
    bool MakeCache(SDL_Renderer* renderer, int width, int height, SDL_Color background, size_t count);
    SDL_Vertex Project(Vector3 view, SDL_Color c) const;
    void Emit(Vector3 a, Vector3 b, Vector3 c, SDL_Color color, float depth);
    // Splits (into 4^splits pieces), clips and emits one lit view-space triangle.
    void Add(Vector3 a, Vector3 b, Vector3 c, SDL_Color color, int splits);

    struct Triangle {
        float depth;
        SDL_Vertex v[3];
    };
    std::vector<Triangle> _triangles;
    std::vector<uint32_t> _order;
    std::vector<SDL_Vertex> _vertices;
    // The last frame's triangles, and the ones in the picture.
    std::vector<SDL_Vertex> _previous;
    std::vector<SDL_Vertex> _cached;
    SDL_Texture* _cache = nullptr;
    int _cacheWidth = 0, _cacheHeight = 0;
    SDL_Color _cacheBackground{};
    std::vector<Vector3> _local;
    std::vector<Vector3> _view;
    float _near = 0.3f;
    float _sx = 1, _sy = 1, _cx = 0, _cy = 0;
};

} // namespace engine
