/*
 * Holds a weight for each blend shape and adds the weighted offsets to a copy of the mesh's
 * vertices, leaving the shared mesh untouched.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/math/Mathf.h"

#include <stdexcept>
#include <string>

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> m) {
    _mesh = std::move(m);
    // Going from weights 10, 20, 30 to a mesh with two shapes keeps 10 and 20; a null mesh drops
    // them all.
    _weights.resize(_mesh ? _mesh->blendShapes.size() : 0, 0.0f);
}

void SkinnedMeshRenderer::CheckIndex(int index) const {
    // Negative values must be caught here, before the callers cast the index to size_t.
    if (index < 0 || index >= blendShapeCount()) {
        throw std::out_of_range("Blend shape index " + std::to_string(index) +
                                " is out of range; the mesh has " + std::to_string(blendShapeCount()) +
                                " blend shapes");
    }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    CheckIndex(index);
    _weights[static_cast<size_t>(index)] = Mathf::Clamp(weight, 0.0f, MaxBlendShapeWeight);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    CheckIndex(index);
    return _weights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::GetDrawnVertices(std::vector<Vector3>& out) const {
    Renderer::GetDrawnVertices(out);
    if (!_mesh) {
        return;
    }
    // Both sizes are tested because the weights were counted when the mesh was set.
    for (size_t s = 0; s < _weights.size() && s < _mesh->blendShapes.size(); ++s) {
        // A weight of 50 gives 0.5, so a delta of 2 moves the vertex by 1; several shapes add up.
        float w = _weights[s] / MaxBlendShapeWeight;
        if (w == 0.0f) {
            continue;
        }
        const auto& deltas = _mesh->blendShapes[s].deltaVertices;
        for (size_t i = 0; i < out.size() && i < deltas.size(); ++i) {
            out[i] += deltas[i] * w;
        }
    }
}

} // namespace engine
