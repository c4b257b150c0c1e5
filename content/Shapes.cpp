#include "content/Shapes.h"

namespace content {

namespace {

std::shared_ptr<engine::Mesh> Placed(std::shared_ptr<engine::Mesh> mesh, engine::Vector3 size,
                                     engine::Vector3 centre, engine::Color color) {
    for (engine::Vector3& v : mesh->vertices) {
        v = engine::Vector3::Scale(v, size) + centre;
    }
    // Flat faces keep their normals under a scale along the axes, except a cylinder's
    // sides, whose radial normals only stretch; renormalised.
    for (engine::Vector3& n : mesh->normals) {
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

} // namespace content
