#pragma once
// Draws the live mesh renderers through the main camera: flat-shaded triangles lit by one
// directional light, back faces culled, large triangles split into pieces, clipped at the
// near plane and sorted back to front (painter's algorithm per triangle), submitted in one
// SDL_RenderGeometry call.
#include "engine/math/Vector3.h"

#include <SDL.h>

#include <vector>

namespace engine {

class Application;

class SdlMeshPainter {
  public:
    // Direction the light travels, in world space.
    static Vector3 LightDirection();

    void Draw(Application& app, SDL_Renderer* renderer, int width, int height);
    size_t lastTriangleCount() const { return _order.size(); }

  private:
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
    std::vector<Vector3> _local;
    std::vector<Vector3> _view;
    float _near = 0.3f;
    float _sx = 1, _sy = 1, _cx = 0, _cy = 0;
};

} // namespace engine
