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
    c->_updateOrder = ++_lastOrder;
    if (!c->_noUpdate && !c->_idle) {
        JoinUpdates(c);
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

std::vector<Scene::UpdateEntry>::iterator Scene::FindUpdateEntry(std::uint64_t order) {
    return std::lower_bound(_updateList.begin(), _updateList.end(), order,
                            [](const UpdateEntry& e, std::uint64_t o) { return e.order < o; });
}

void Scene::JoinUpdates(Component* c) {
    if (c->_inUpdates) {
        return;
    }
    c->_inUpdates = true;
    ++_updatingCount;
    const std::uint64_t order = c->_updateOrder;
    // Mostly the newest of all: straight to the end.
    if (_updateList.empty() || _updateList.back().order < order) {
        _updateList.push_back({order, c});
    } else {
        auto it = FindUpdateEntry(order);
        if (it->order == order) {
            // Left and back before the list was closed up: its own place is still there.
            it->component = c;
            return;
        }
        const auto at = static_cast<std::size_t>(it - _updateList.begin());
        _updateList.insert(it, {order, c});
        if (_passing && at <= _passIndex) {
            // Behind the pass: its turn in this frame is over, as it would be had it stayed.
            ++_passIndex;
            ++_passEnd;
            return;
        }
    }
    if (_passing && order <= _passLastOrder) {
        ++_passEnd;
    }
}

void Scene::DropFromUpdates(Component* c) {
    if (!c->_inUpdates) {
        return;
    }
    c->_inUpdates = false;
    --_updatingCount;
    auto it = FindUpdateEntry(c->_updateOrder);
    it->component = nullptr;
    _needsCompact = true;
}

void Scene::Compact() {
    std::erase_if(_updateList, [](const UpdateEntry& e) { return e.component == nullptr; });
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
    // Components enabled during this pass wait for the next frame. The entry is read
    // afresh each time: an Update may let others join or leave.
    _passing = true;
    struct PassEnd {
        bool& passing;
        ~PassEnd() { passing = false; }
    } passEnd{_passing};
    _passEnd = _updateList.size();
    _passLastOrder = _lastOrder;
    for (_passIndex = 0; _passIndex < _passEnd; ++_passIndex) {
        Component* c = _updateList[_passIndex].component;
        if (c && c->_started) {
            c->Update();
        }
    }
    if (_needsCompact) {
        Compact();
    }
}

} // namespace engine
