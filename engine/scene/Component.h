#pragma once
// Base of everything attached to a GameObject.
//
// Lifecycle, called by the scene (parent before children, components in the order added):
//   Awake     once, when the object is first active in the hierarchy;
//   OnEnable  each time the component becomes enabled and its object active;
//   Start     once, before the component's first Update (in the next Update phase);
//   Update    once per frame while enabled and active (a component that does not override
//             it is left out of the frame's pass after its first one, one that is idle
//             while it is idle);
//   OnDisable each time it stops being enabled-and-active.
// Components are owned by their GameObject and live as long as it does.
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    int GetInstanceID() const { return _instanceId; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return _live; }

    template <typename T> T* GetComponent() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void OnDisable() {}

    // An idle component has nothing to do in Update: it is left out of the update pass
    // until it stops being idle. It then runs at the place its enable order gives it among
    // the others, also when that happens during a pass the pass has not reached yet.
    void SetIdle(bool idle);
    bool idle() const { return _idle; }

  private:
    friend class GameObject;
    friend class Scene;

    void Attach(GameObject* owner);
    // Brings the component's live state in line with its object and flag.
    void Refresh();

    GameObject* _gameObject = nullptr;
    int _instanceId = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    // Set by the base Update: the component has no per-frame work.
    bool _noUpdate = false;
    bool _idle = false;
    bool _inUpdates = false;
    // Given when the component goes live: its place in the update pass.
    std::uint64_t _updateOrder = 0;
};

} // namespace engine
