/*
 * Builds triangle geometry: it joins meshes, attaches blend shapes and generates the box, quad and
 * cylinder. The generators grow vertices and normals in step, so one index serves both lists, and
 * they return a new mesh on each call rather than a cached one. Append refuses meshes with blend
 * shapes, so parts have to be joined before AddBlendShape is called.
 */
#include "engine/render/Mesh.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Appends a quad a-b-c-d given clockwise seen from the side its normal faces.
void AddFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // Taken before the pushes, so the face indexes its own corners: with 8 vertices present the
    // triangles are 8, 9, 10 and 8, 10, 11.
    int base = static_cast<int>(m.vertices.size());
    for (Vector3 v : {a, b, c, d}) {
        // Corners are repeated for each face rather than shared, because a vertex holds a single
        // normal and a box corner needs three.
        m.vertices.push_back(v);
        m.normals.push_back(normal);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) {
        m.triangles.push_back(base + i);
    }
}

} // namespace

void Mesh::Append(const Mesh& part) {
    // Checked before anything is changed, so a refused part leaves this mesh as it was.
    if (!blendShapes.empty() || !part.blendShapes.empty()) {
        throw std::invalid_argument("Mesh '" + part.name + "' cannot be appended to '" + name +
                                    "': blend shapes would lose their vertices");
    }
    // Triangles so far keep the colour they had.
    triangleColors.resize(triangles.size() / 3, Color::white());
    // The part's indices count from its own first vertex, so they are shifted by the vertices
    // already here: index 2 becomes 6 after a quad.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    normals.insert(normals.end(), part.normals.begin(), part.normals.end());
    for (int index : part.triangles) {
        triangles.push_back(base + index);
    }
    // TriangleColor already includes the part's own color, which is not kept elsewhere. This
    // mesh's color still multiplies the result when it is read, so a part appended to a tinted
    // mesh takes on the tint.
    for (size_t i = 0; i < part.triangles.size() / 3; ++i) {
        triangleColors.push_back(part.TriangleColor(i));
    }
}

void Mesh::AddBlendShape(std::string shapeName, std::vector<Vector3> deltas) {
    // Deltas are paired with vertices by index, so the vertices must be complete before a shape is
    // added.
    if (deltas.size() != vertices.size()) {
        throw std::invalid_argument("Blend shape '" + shapeName + "' of mesh '" + name + "' has " +
                                    std::to_string(deltas.size()) + " deltas for " +
                                    std::to_string(vertices.size()) + " vertices");
    }
    blendShapes.push_back({std::move(shapeName), std::move(deltas)});
}

std::shared_ptr<Mesh> Mesh::Box() {
    auto m = std::make_shared<Mesh>();
    m->name = "Box";
    constexpr float h = 0.5f;
    // Each face seen from outside: bottom-left, top-left, top-right, bottom-right.
    AddFace(*m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, Vector3::back());
    AddFace(*m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, Vector3::forward());
    AddFace(*m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, Vector3::left());
    AddFace(*m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, Vector3::right());
    AddFace(*m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, Vector3::up());
    AddFace(*m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, Vector3::down());
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    constexpr float h = 0.5f;
    AddFace(*m, {-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}, Vector3::back());
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    // Three sides are the fewest that enclose a volume; the clamp also keeps rim() from dividing
    // by zero.
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    constexpr float r = 0.5f;
    constexpr float h = 0.5f;
    // Gives a point on the circle at height 0. With 4 segments, i = 1 is a quarter turn and lies
    // at about (0, 0, 0.5).
    auto rim = [&](int i) {
        float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        return Vector3{r * std::cos(a), 0.0f, r * std::sin(a)};
    };
    for (int i = 0; i < segments; ++i) {
        Vector3 p0 = rim(i);
        Vector3 p1 = rim(i + 1);
        // Smooth sides: each rim vertex takes its radial direction as its normal.
        int base = static_cast<int>(m->vertices.size());
        // Bottom and top at p0, then top and bottom at p1, which is the clockwise order AddFace
        // also uses.
        m->vertices.insert(m->vertices.end(), {p0 + Vector3{0, -h, 0}, p0 + Vector3{0, h, 0},
                                               p1 + Vector3{0, h, 0}, p1 + Vector3{0, -h, 0}});
        // Rim points have y = 0, so their directions are horizontal. Neighbouring segments get
        // matching normals along their common edge, which hides the seam.
        Vector3 n0 = p0.normalized();
        Vector3 n1 = p1.normalized();
        m->normals.insert(m->normals.end(), {n0, n0, n1, n1});
        for (int k : {0, 1, 2, 0, 2, 3}) {
            m->triangles.push_back(base + k);
        }
    }
    for (float side : {1.0f, -1.0f}) {
        Vector3 normal{0, side, 0};
        // The centre comes first and its ring follows at centre + 1 + i. With 24 segments the
        // sides take 96 vertices, so the top centre is 96 and its ring 97 to 120.
        int centre = static_cast<int>(m->vertices.size());
        m->vertices.push_back(normal * h);
        m->normals.push_back(normal);
        for (int i = 0; i < segments; ++i) {
            m->vertices.push_back(rim(i) + normal * h);
            m->normals.push_back(normal);
        }
        for (int i = 0; i < segments; ++i) {
            int a = centre + 1 + i;
            // The modulo closes the ring: after the last rim vertex comes centre + 1 again.
            int b = centre + 1 + (i + 1) % segments;
            if (side > 0) {
                // The angle grows from +x towards +z, so b before a makes the cross product point
                // up; the bottom cap needs the reverse.
                m->triangles.insert(m->triangles.end(), {centre, b, a});
            } else {
                m->triangles.insert(m->triangles.end(), {centre, a, b});
            }
        }
    }
    return m;
}

} // namespace engine
