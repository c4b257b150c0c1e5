#pragma once
// The peer of the pool round trip: a plain free-list pool of one template's copies with the
// pool's rules (first in, first out; the busy list in hand-out order, for handing all back;
// an object handed back twice is refused) and the same engine calls on the way out and in.
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/pool/IPoolObject.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class FreeListPool {
  public:
    FreeListPool(std::string_view prefab, engine::Transform* home) : _prefab(prefab), _home(home) {}

    engine::GameObject* Take(engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent) {
        engine::GameObject* item = nullptr;
        if (!_free.empty()) {
            item = _free.front();
            _free.pop_front();
        } else if ((item = engine::Resources::Instantiate(_prefab, _home))) {
            item->SetActive(false);
        } else {
            return nullptr;
        }
        _slot[item] = _busy.size();
        _busy.push_back(item);
        item->transform().SetParent(parent ? parent : _home, true);
        item->transform().SetPosition(position);
        item->transform().SetRotation(
            rotation == engine::Quaternion(0, 0, 0, 0) ? engine::Quaternion::identity() : rotation);
        item->SetActive(true);
        if (auto* pooled = item->GetComponent<IPoolObject>()) {
            pooled->OnSpawned();
        }
        return item;
    }

    // False when the object is not in use here.
    bool Give(engine::GameObject* item) {
        auto it = _slot.find(item);
        if (it == _slot.end()) {
            return false;
        }
        _busy[it->second] = nullptr;
        _slot.erase(it);
        if (++_gaps * 2 > _busy.size()) {
            std::erase(_busy, nullptr);
            for (std::size_t i = 0; i < _busy.size(); ++i) {
                _slot[_busy[i]] = i;
            }
            _gaps = 0;
        }
        item->SetActive(false);
        item->transform().SetParent(_home, true);
        if (auto* pooled = item->GetComponent<IPoolObject>()) {
            pooled->OnRecycled();
        }
        _free.push_back(item);
        return true;
    }

  private:
    std::string _prefab;
    engine::Transform* _home;
    std::deque<engine::GameObject*> _free;
    std::vector<engine::GameObject*> _busy;
    std::unordered_map<engine::GameObject*, std::size_t> _slot;
    std::size_t _gaps = 0;
};
