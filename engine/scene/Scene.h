#pragma once
// Owns every GameObject and runs the component lifecycle. One scene is active at a time
// (the Application's); GameObject::Create puts new objects into it.
#include "engine/scene/GameObject.h"

#include <cstddef>
#include <cstdint>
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
    // enable order. Those enabled during the pass wait for the next one.
    void UpdateComponents();
    size_t LiveComponentCount() const { return _liveCount; }
    // Live components in the update pass: those with per-frame work.
    size_t UpdatingCount() const { return _updatingCount; }

    static int NextInstanceId() { return ++s_nextInstanceId; }

  private:
    friend class Component;
    void Register(Component* c);
    void Unregister(Component* c);
    void JoinUpdates(Component* c);
    void DropFromUpdates(Component* c);
    void Compact();

    // Those in the update pass, by enable order. One that leaves leaves a null behind, with
    // its order, until the next compaction; one that joins is put back at its order.
    struct UpdateEntry {
        std::uint64_t order;
        Component* component;
    };
    std::vector<UpdateEntry>::iterator FindUpdateEntry(std::uint64_t order);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<UpdateEntry> _updateList;
    std::uint64_t _lastOrder = 0;
    // The pass under way: the entry it is at, the end of those it visits (moved by joins
    // before it) and the last enable order it takes.
    bool _passing = false;
    std::size_t _passIndex = 0;
    std::size_t _passEnd = 0;
    std::uint64_t _passLastOrder = 0;
    std::vector<Component*> _pendingStart;
    size_t _liveCount = 0;
    size_t _updatingCount = 0;
    bool _needsCompact = false;
    static Scene* s_active;
    static int s_nextInstanceId;
};

} // namespace engine
