#pragma once
// The live cameras and renderers of one Application (Application::Get<RenderWorld>()),
// in the order they were enabled. Components add and remove themselves; the renderer of
// a backend and Camera::main() read these lists.
#include "engine/core/OrderedSlots.h"

#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Renderer;

class RenderWorld {
  public:
    void Add(Camera* c) { _cameras.push_back(c); }
    void Remove(Camera* c);
    // slot is the renderer's own, kept up to date while it is listed (see OrderedSlots).
    void Add(Renderer* r, std::size_t& slot) { _renderers.Add(r, slot); }
    void Remove(std::size_t slot) { _renderers.Remove(slot); }

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<Renderer*>& Renderers() const { return _renderers.Items(); }

  private:
    std::vector<Camera*> _cameras;
    OrderedSlots<Renderer> _renderers;
};

} // namespace engine
