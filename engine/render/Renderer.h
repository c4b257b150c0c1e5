#pragma once
// Base of the components that draw a mesh. While enabled on an active object a renderer
// is listed in the Application's RenderWorld; the backend draws the listed ones through
// the main camera with the transform's localToWorldMatrix.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <vector>

namespace engine {

class Mesh;
class RenderWorld;

class Renderer : public Component {
  public:
    Color color = Color::white();

    // The mesh drawn, or null when there is none.
    virtual const Mesh* drawnMesh() const = 0;
    // Local vertices as drawn (the mesh's, with any blend shapes applied); empty without a mesh.
    virtual void GetDrawnVertices(std::vector<Vector3>& out) const;
    // color times the mesh's colour.
    Color drawnColor() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderWorld* _world = nullptr;
    std::size_t _slot = 0;
};

} // namespace engine
