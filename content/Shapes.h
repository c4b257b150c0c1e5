#pragma once
// Flat-shaded building blocks of the templates, in the local units of their object.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace content {

// A box of the given size whose centre sits at `centre`, in one colour.
std::shared_ptr<engine::Mesh> BoxMesh(engine::Vector3 size, engine::Vector3 centre, engine::Color color);
// An upright cylinder of the given diameter and height standing on y = 0.
std::shared_ptr<engine::Mesh> CylinderMesh(float diameter, float height, engine::Color color,
                                           int segments = 20);

// A point of a lathe profile: the radius at a height.
struct LatheRing {
    float radius;
    float y;
};
// A surface of revolution about the y axis through the rings, bottom to top; a ring of
// radius 0 closes the end.
std::shared_ptr<engine::Mesh> LatheMesh(const std::vector<LatheRing>& profile, engine::Color color,
                                        int segments = 20);
// One mesh of several parts, in the given colour (the parts' colours are dropped).
std::shared_ptr<engine::Mesh> MergeMeshes(const std::vector<std::shared_ptr<engine::Mesh>>& parts,
                                          engine::Color color);

} // namespace content
