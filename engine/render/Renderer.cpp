/*
 * Keeps a renderer listed in a RenderWorld between OnEnable and OnDisable, and derives its drawn
 * vertices and colour from drawnMesh().
 */
#include "engine/render/Renderer.h"

#include "engine/core/AppServices.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Renderer::GetDrawnVertices(std::vector<Vector3>& out) const {
    out.clear();
    if (const Mesh* m = drawnMesh()) {
        out = m->vertices;
    }
}

Color Renderer::drawnColor() const {
    const Mesh* m = drawnMesh();
    return m ? color * m->color : color;
}

void Renderer::OnEnable() {
    if (AppServices* app = AppServices::Current()) {
        _world = &app->Get<RenderWorld>();
        _world->Add(this, _slot);
    }
}

void Renderer::OnDisable() {
    // Uses the world that was joined, whichever Application is current now; null means it was
    // never listed.
    if (_world) {
        _world->Remove(_slot);
        _world = nullptr;
    }
}

} // namespace engine
