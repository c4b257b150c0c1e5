#pragma once
// The live cameras and renderers of one Application (Application::Get<RenderWorld>()),
// in the order they were enabled. Components add and remove themselves; the renderer of
// a backend and Camera::main() read these lists.
#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Renderer;

class RenderWorld {
  public:
    void Add(Camera* c) { _cameras.push_back(c); }
    void Remove(Camera* c);
    // slot is the renderer's own place in the list, kept up to date by the world while the
    // renderer is listed; removal through it takes constant time.
    void Add(Renderer* r, std::size_t& slot);
    void Remove(std::size_t& slot);

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<Renderer*>& Renderers() const;

  private:
    // Closes the gaps that removals left, keeping the order.
    void Compact() const;

    std::vector<Camera*> _cameras;
    // Removed renderers leave a null behind until the next read or until they are half the list.
    mutable std::vector<Renderer*> _renderers;
    mutable std::vector<std::size_t*> _slots;
    mutable std::size_t _gaps = 0;
};

} // namespace engine
