#pragma once
// Triangle geometry in local space: front faces wind clockwise seen from outside
// (left-handed), so Cross(b - a, c - a) points along the face normal. The primitives are
// unit sized and centred on the origin. Meshes are shared by renderers through shared_ptr.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Per-vertex offsets that a skinned renderer blends in by weight (100 = fully applied).
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
};

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    // Three indices into vertices per triangle.
    std::vector<int> triangles;
    // Multiplied with the renderer's colour, so colour variants of one shape can be separate meshes.
    Color color = Color::white();
    // One per triangle, multiplied with color (empty: every triangle in color alone), so that
    // parts of several colours can be one mesh drawn by one renderer.
    std::vector<Color> triangleColors;
    std::vector<BlendShape> blendShapes;

    int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    // The colour of triangle i (its first index at 3 * i) before the renderer's.
    Color TriangleColor(size_t i) const {
        return i < triangleColors.size() ? color * triangleColors[i] : color;
    }
    // Appends another mesh's vertices and triangles; its colour goes with each of its triangles.
    void Append(const Mesh& part);
    // Adds a blend shape; deltas must have one entry per vertex.
    void AddBlendShape(std::string shapeName, std::vector<Vector3> deltas);

    // A 1 x 1 x 1 cube with flat faces.
    static std::shared_ptr<Mesh> Box();
    // A 1 x 1 square in the x-y plane facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad();
    // Diameter 1 and height 1 along y, with flat caps.
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
};

} // namespace engine
