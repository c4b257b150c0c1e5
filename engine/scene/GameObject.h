#pragma once
// A named scene object with a transform and owned components. Objects are owned by the
// scene and live until it ends; everything else holds plain pointers to them.
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject {
  public:
    // Creates an active object in the active scene, under parent when given; throws
    // std::logic_error when there is no active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }
    Scene& scene() const { return *_scene; }

    Transform& transform() const { return *_transform; }
    // Null when the object has a plain Transform.
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(_transform); }

    void SetActive(bool active);
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }

    // Kept when the scene changes (the persistent objects of the run).
    void SetSurviveSceneChange(bool value) { _surviveSceneChange = value; }
    bool SurvivesSceneChange() const { return _surviveSceneChange; }

    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponentImpl(std::move(component));
        return raw;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
    }

    // Depth first, this object first; inactive objects only when includeInactive.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : _transform->children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    template <typename T> T* GetComponentInParent() const {
        for (Transform* t = _transform; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name, bool rect);

    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        GetComponents(out);
        for (Transform* child : _transform->children()) {
            child->gameObject().CollectInChildren(out, includeInactive);
        }
    }

    void AddComponentImpl(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy from the parent, then for the children.
    void RefreshHierarchy();

    Scene* _scene;
    std::string _name;
    int _instanceId;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _surviveSceneChange = false;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

inline Transform& Component::transform() const {
    return _gameObject->transform();
}

template <typename T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

} // namespace engine
