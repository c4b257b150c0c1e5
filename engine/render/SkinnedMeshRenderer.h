#pragma once
// Draws a shared mesh with its blend shapes applied by weight. There is one weight per
// blend shape of the shared mesh (counted when the mesh is set), each in [0, 100] (set values are clamped), 0
// at first; an index outside the mesh's blend shapes throws std::out_of_range.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class SkinnedMeshRenderer : public Renderer {
  public:
    static constexpr float MaxBlendShapeWeight = 100.0f;

    const std::shared_ptr<const Mesh>& sharedMesh() const { return _mesh; }
    // Weights of blend shapes the new mesh shares by index are kept; the others start at 0.
    void SetSharedMesh(std::shared_ptr<const Mesh> m);

    int blendShapeCount() const { return static_cast<int>(_weights.size()); }
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    const Mesh* drawnMesh() const override { return _mesh.get(); }
    void GetDrawnVertices(std::vector<Vector3>& out) const override;

  private:
    void CheckIndex(int index) const;

    std::shared_ptr<const Mesh> _mesh;
    std::vector<float> _weights;
};

} // namespace engine
