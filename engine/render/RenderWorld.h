#pragma once
// The live cameras and renderers of one Application (Application::Get<RenderWorld>()),
// in the order they were enabled. Components add and remove themselves; the renderer of
// a backend and Camera::main() read these lists.
#include <vector>

namespace engine {

class Camera;
class Renderer;

class RenderWorld {
  public:
    void Add(Camera* c) { _cameras.push_back(c); }
    void Remove(Camera* c);
    void Add(Renderer* r) { _renderers.push_back(r); }
    void Remove(Renderer* r);

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<Renderer*>& Renderers() const { return _renderers; }

  private:
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
};

} // namespace engine
