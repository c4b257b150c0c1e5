#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene* Scene::s_active = nullptr;
int Scene::s_nextInstanceId = 0;

Scene::Scene() {
    if (!s_active) {
        s_active = this;
    }
}

Scene::~Scene() {
    if (s_active == this) {
        s_active = nullptr;
    }
    // Tear down without lifecycle calls: the run is over.
    _updateList.clear();
    _pendingStart.clear();
    for (auto& o : _objects) {
        for (auto& c : o->_components) {
            c->_live = false;
        }
    }
    _objects.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent, bool rect) {
    _objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), rect)));
    GameObject* go = _objects.back().get();
    if (parent) {
        go->transform().SetParent(parent, false);
    }
    go->RefreshHierarchy();
    return go;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : _objects) {
        if (o->activeInHierarchy() && o->name() == name) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : _objects) {
        if (!o->transform().parent()) {
            roots.push_back(o.get());
        }
    }
    return roots;
}

void Scene::Register(Component* c) {
    if (!c->_noUpdate) {
        c->_updateSlot = static_cast<int>(_updateList.size());
        _updateList.push_back(c);
    }
    ++_liveCount;
    if (!c->_started) {
        _pendingStart.push_back(c);
    }
}

void Scene::Unregister(Component* c) {
    --_liveCount;
    DropFromUpdates(c);
}

void Scene::DropFromUpdates(Component* c) {
    if (c->_updateSlot >= 0) {
        _updateList[static_cast<size_t>(c->_updateSlot)] = nullptr;
        c->_updateSlot = -1;
        _needsCompact = true;
    }
}

void Scene::Compact() {
    size_t out = 0;
    for (Component* c : _updateList) {
        if (c) {
            c->_updateSlot = static_cast<int>(out);
            _updateList[out++] = c;
        }
    }
    _updateList.resize(out);
    _needsCompact = false;
}

void Scene::UpdateComponents() {
    if (_needsCompact) {
        Compact();
    }
    if (!_pendingStart.empty()) {
        std::vector<Component*> pending;
        pending.swap(_pendingStart);
        for (Component* c : pending) {
            if (c->_live && !c->_started) {
                c->_started = true;
                c->Start();
            }
        }
    }
    // Components enabled during this pass wait for the next frame.
    size_t n = _updateList.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _updateList[i];
        if (c && c->_started) {
            c->Update();
        }
    }
    if (_needsCompact) {
        Compact();
    }
}

} // namespace engine
