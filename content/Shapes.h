#pragma once
// Flat-shaded building blocks of the templates, in the local units of their object.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace content {

// A box of the given size whose centre sits at `centre`, in one colour.
std::shared_ptr<engine::Mesh> BoxMesh(engine::Vector3 size, engine::Vector3 centre, engine::Color color);
// An upright cylinder of the given diameter and height standing on y = 0.
std::shared_ptr<engine::Mesh> CylinderMesh(float diameter, float height, engine::Color color,
                                           int segments = 20);

} // namespace content
