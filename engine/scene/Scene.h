#pragma once
// Owns every GameObject and runs the component lifecycle. One scene is active at a time
// (the Application's); GameObject::Create puts new objects into it.
#include "engine/scene/GameObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
  public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene* Active() { return s_active; }
    void MakeActive() { s_active = this; }

    GameObject* CreateObject(std::string name, Transform* parent, bool rect);
    // First active object with that name, in creation order.
    GameObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
    // Objects without a parent, in creation order.
    std::vector<GameObject*> Roots() const;

    // Runs pending Starts, then Update of every live component that has per-frame work, in
    // enable order.
    void UpdateComponents();
    size_t LiveComponentCount() const { return _liveCount; }

    static int NextInstanceId() { return ++s_nextInstanceId; }

  private:
    friend class Component;
    void Register(Component* c);
    void Unregister(Component* c);
    void DropFromUpdates(Component* c);
    void Compact();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _updateList;
    std::vector<Component*> _pendingStart;
    size_t _liveCount = 0;
    bool _needsCompact = false;
    static Scene* s_active;
    static int s_nextInstanceId;
};

} // namespace engine
