/*
 * Supplies the base renderer with a mesh it co-owns, so the mesh stays alive while this component
 * refers to it.
 */
#pragma once
// Draws one shared mesh in a colour.
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>

namespace engine {

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> m, Color c = Color::white()) : _mesh(std::move(m)) {
        color = c;
    }

    const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
    // Null is accepted: drawnMesh() is then null and the base class reports no vertices.
    void SetMesh(std::shared_ptr<const Mesh> m) { _mesh = std::move(m); }
    const Mesh* drawnMesh() const override { return _mesh.get(); }

  private:
    std::shared_ptr<const Mesh> _mesh;
};

} // namespace engine
