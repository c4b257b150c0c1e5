#pragma once
// Draws the live mesh renderers through the main camera: flat-shaded triangles lit by one
// directional light, back faces culled, clipped at the near plane and sorted back to front
// (painter's algorithm per triangle), submitted in one SDL_RenderGeometry call.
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
    struct Triangle {
        float depth;
        SDL_Vertex v[3];
    };
    std::vector<Triangle> _triangles;
    std::vector<uint32_t> _order;
    std::vector<SDL_Vertex> _vertices;
    std::vector<Vector3> _local;
    std::vector<Vector3> _view;
};

} // namespace engine
