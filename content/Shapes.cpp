/*
 * Builds the meshes that the templates are put together from. Boxes and cylinders are engine
 * shapes that Placed stretches and moves; a lathe is computed band by band from its rings, and a
 * merge joins finished meshes into one.
 */
#include "content/Shapes.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// Changes the mesh it is given and returns the same pointer, so that mesh must not be in use
// elsewhere. Scaling comes before the shift, which leaves `centre` unscaled.
std::shared_ptr<engine::Mesh> Placed(std::shared_ptr<engine::Mesh> mesh, engine::Vector3 size,
                                     engine::Vector3 centre, engine::Color color) {
    for (engine::Vector3& v : mesh->vertices) {
        v = engine::Vector3::Scale(v, size) + centre;
    }
    // Flat faces keep their normals under a scale along the axes, except a cylinder's
    // sides, whose radial normals only stretch; renormalised.
    for (engine::Vector3& n : mesh->normals) {
        // Dividing keeps a normal perpendicular to the stretched surface: size {2, 1, 1} turns (1,
        // 1, 0) into (0.5, 1, 0). No axis of `size` may be 0.
        engine::Vector3 scaled{n.x / size.x, n.y / size.y, n.z / size.z};
        n = scaled.normalized();
    }
    mesh->color = color;
    return mesh;
}

} // namespace

std::shared_ptr<engine::Mesh> BoxMesh(engine::Vector3 size, engine::Vector3 centre, engine::Color color) {
    return Placed(engine::Mesh::Box(), size, centre, color);
}

std::shared_ptr<engine::Mesh> CylinderMesh(float diameter, float height, engine::Color color, int segments) {
    return Placed(engine::Mesh::Cylinder(segments), {diameter, height, diameter}, {0, height / 2, 0}, color);
}

std::shared_ptr<engine::Mesh> LatheMesh(const std::vector<LatheRing>& profile, engine::Color color,
                                        int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Lathe";
    mesh->color = color;
    const auto at = [&](const LatheRing& ring, int i) {
        const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        return engine::Vector3{ring.radius * std::cos(a), ring.y, ring.radius * std::sin(a)};
    };
    // Fewer than two rings leave the mesh empty; k + 1 avoids the wrap-round of size() - 1 on an
    // empty profile.
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        const LatheRing& lower = profile[k];
        const LatheRing& upper = profile[k + 1];
        // The slope of this band tilts its normals up or down.
        const float slope = (lower.radius - upper.radius) / std::max(1e-4f, std::fabs(upper.y - lower.y));
        for (int i = 0; i < segments; ++i) {
            const int base = static_cast<int>(mesh->vertices.size());
            // Quads share no vertices, so each band keeps its own normals: 3 rings with 20
            // segments make 2 * 20 * 4 = 160 vertices.
            mesh->vertices.insert(mesh->vertices.end(),
                                  {at(lower, i), at(upper, i), at(upper, i + 1), at(lower, i + 1)});
            for (int side : {i, i, i + 1, i + 1}) {
                const float a =
                    2.0f * engine::Mathf::PI * static_cast<float>(side) / static_cast<float>(segments);
                // Pushed in the corner order of the vertices above. Radius 1 at y = 0 narrowing to
                // 0.5 at y = 1 gives slope 0.5, an upward tilt.
                mesh->normals.push_back(engine::Vector3{std::cos(a), slope, std::sin(a)}.normalized());
            }
            for (int c : {0, 1, 2, 0, 2, 3}) {
                mesh->triangles.push_back(base + c);
            }
        }
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> MergeMeshes(const std::vector<std::shared_ptr<engine::Mesh>>& parts,
                                          engine::Color color) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Merged";
    mesh->color = color;
    for (const auto& part : parts) {
        // Taken before the append: after a part of 8 vertices, the next part's index 0 becomes 8.
        // Parts need one normal per vertex, or later normals slip out of step.
        const int base = static_cast<int>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), part->vertices.begin(), part->vertices.end());
        mesh->normals.insert(mesh->normals.end(), part->normals.begin(), part->normals.end());
        for (int index : part->triangles) {
            mesh->triangles.push_back(base + index);
        }
    }
    return mesh;
}

} // namespace content
