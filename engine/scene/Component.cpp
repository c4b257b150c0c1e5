/*
 * Brings a component's live state in line with its enabled flag and its object's activity; Refresh
 * is where it registers with the scene and leaves it. Idle components and those without an Update
 * of their own stay live but drop out of the update pass.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::Attach(GameObject* owner) {
    _gameObject = owner;
    _instanceId = Scene::NextInstanceId();
}

void Component::Update() {
    // An override that calls this base version drops out for good too, since the flag is not
    // reset.
    _noUpdate = true;
    _gameObject->scene().DropFromUpdates(this);
}

void Component::SetIdle(bool idle) {
    if (_idle == idle) {
        return;
    }
    _idle = idle;
    if (!_live || _noUpdate) {
        return;
    }
    if (idle) {
        _gameObject->scene().DropFromUpdates(this);
    } else {
        _gameObject->scene().JoinUpdates(this);
    }
}

void Component::SetEnabled(bool value) {
    if (_enabled == value) {
        return;
    }
    _enabled = value;
    Refresh();
}

void Component::Refresh() {
    GameObject& go = *_gameObject;
    if (!go.activeInHierarchy() && !_live) {
        return;
    }
    if (go.activeInHierarchy() && !_awoken) {
        _awoken = true;
        Awake();
    }
    // Worked out after Awake, which may itself disable the component or deactivate its object.
    bool want = _enabled && go.activeInHierarchy();
    if (want && !_live) {
        // Changed before the calls below, so that a nested Refresh does not register twice.
        _live = true;
        go.scene().Register(this);
        OnEnable();
    } else if (!want && _live) {
        _live = false;
        go.scene().Unregister(this);
        OnDisable();
    }
}

} // namespace engine
