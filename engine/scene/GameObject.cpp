/*
 * Creates objects in the active scene, attaches their components and spreads activation down the
 * tree. A new object starts inactive in the hierarchy, and the scene calls RefreshHierarchy on it
 * once it is parented. Later changes, by SetActive or a new parent, take the same path, with an
 * object's own components refreshed before its children.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {
Scene& ActiveScene(const std::string& name) {
    Scene* scene = Scene::Active();
    if (!scene) {
        throw std::logic_error("GameObject " + name +
                               " cannot be made: there is no active scene (no Application)");
    }
    return *scene;
}
} // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = ActiveScene(name);
    return scene.CreateObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    Scene& scene = ActiveScene(name);
    return scene.CreateObject(std::move(name), parent, true);
}

GameObject::GameObject(Scene& scene, std::string name, bool rect)
    : _scene(&scene), _name(std::move(name)), _instanceId(Scene::NextInstanceId()) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    _transform = t.get();
    _transform->Attach(this);
    // The transform is always entry 0, which is why RefreshHierarchy starts at 1.
    _components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::AddComponentImpl(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->Attach(this);
    // Stored before Refresh, because Awake may run inside it and look this component up.
    _components.push_back(std::move(component));
    c->Refresh();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshHierarchy();
}

void GameObject::RefreshHierarchy() {
    Transform* p = _transform->parent();
    bool now = _activeSelf && (!p || p->gameObject()._activeInHierarchy);
    // Ends the walk early: under an inactive parent, a child's own flag changes nothing below it.
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    // By index: a lifecycle call may add components to this object.
    for (size_t i = 1; i < _components.size(); ++i) {
        _components[i]->Refresh();
    }
    // The children as they are now (a lifecycle call may move some), on one stack shared by
    // the nested calls so that a change of activation allocates nothing once it has grown.
    static std::vector<Transform*> pending;
    const std::size_t first = pending.size();
    const std::vector<Transform*>& children = _transform->children();
    pending.insert(pending.end(), children.begin(), children.end());
    const std::size_t end = pending.size();
    // Removes this call's entries on every exit, also when a lifecycle call throws, so the
    // caller's range is last again.
    struct Pop {
        std::size_t to;
        ~Pop() { pending.resize(to); }
    } pop{first};
    for (std::size_t i = first; i < end; ++i) {
        // Read by index because nested calls may reallocate the stack. With children at 0 to 2,
        // the first child's own children start at 3 and are gone before 1 is read.
        pending[i]->gameObject().RefreshHierarchy();
    }
}

} // namespace engine
