#include "game/framework/pool/BasicPoolProvider.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/pool/IPoolObject.h"

#include <algorithm>
#include <utility>

using engine::GameObject;

std::unique_ptr<IPoolProvider> BasicPoolProvider::CreateSelf() const {
    return std::make_unique<BasicPoolProvider>();
}

void BasicPoolProvider::Initialize(ReadyCallback onReady) {
    GameObject* parent = GameObject::Create("PoolParent");
    parent->SetSurviveSceneChange(true);
    PoolParent = &parent->transform();

    _poolContainers = engine::Resources::LoadAll<PoolContainer>("PoolContainers");
    allPoolData.clear();
    for (const PoolContainer* container : _poolContainers) {
        for (const PoolData& data : container->PoolData) {
            auto earlier = std::find_if(allPoolData.begin(), allPoolData.end(),
                                        [&](const PoolData& d) { return d.Id == data.Id; });
            if (earlier != allPoolData.end()) {
                if (earlier->Prefab != data.Prefab) {
                    engine::Log::Error("Pool \"" + data.Id +
                                       "\" is declared twice with different templates (" + earlier->Prefab +
                                       " and " + data.Prefab + "); the second is left out");
                    continue;
                }
                engine::Log::Warning("Pool \"" + data.Id + "\" is declared twice; both share one queue");
            }
            allPoolData.push_back(data);
        }
    }

    for (const PoolData& data : allPoolData) {
        for (std::int32_t i = 0; i < data.InitialCount; ++i) {
            std::deque<GameObject*>& queue = _freePoolObjects[data.Id];
            GameObject* item = CreateItem(data);
            // A missing template has been reported once; the next tries would only repeat it.
            if (!item) {
                break;
            }
            queue.push_back(item);
        }
    }

    if (onReady) {
        onReady();
    }
}

GameObject* BasicPoolProvider::Instantiate(const std::string& poolId, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) {
    GameObject* item = nullptr;
    auto free = _freePoolObjects.find(poolId);
    if (free != _freePoolObjects.end() && !free->second.empty()) {
        item = free->second.front();
        free->second.pop_front();
    } else {
        const PoolData* data = FindDeclaration(poolId);
        if (!data) {
            engine::Log::Error("Pool with id " + poolId + " not found");
            return nullptr;
        }
        item = CreateItem(*data);
        if (!item) {
            return nullptr;
        }
    }
    _busyPoolObjects[poolId].push_back(item);
    Place(*item, position, rotation, parent);
    return item;
}

void BasicPoolProvider::Destroy(const std::string& poolId, engine::Component* component) {
    auto busy = _busyPoolObjects.find(poolId);
    if (busy == _busyPoolObjects.end() || !component) {
        return;
    }
    GameObject* item = &component->gameObject();
    std::vector<GameObject*>& list = busy->second;
    auto it = std::find(list.begin(), list.end(), item);
    // Not in use under this id (handed back twice, or never handed out here): queueing it
    // would let the pool hand one object to two takers.
    if (it == list.end()) {
        ++_refusedReturns;
        return;
    }
    item->SetActive(false);
    item->transform().SetParent(PoolParent, true);
    if (auto* pooled = item->GetComponent<IPoolObject>()) {
        pooled->OnRecycled();
    }
    // Searched again: OnRecycled may have handed back other objects of this pool.
    it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
        _freePoolObjects[poolId].push_back(item);
    }
}

void BasicPoolProvider::DestroyAll() {
    DestroyAllWhere([](const BasicPoolProvider&, const std::string&, PoolTags) { return true; },
                    PoolTags::Level);
}

void BasicPoolProvider::DestroyAll(PoolTags tag) {
    DestroyAllWhere(
        [](const BasicPoolProvider& self, const std::string& poolId, PoolTags wanted) {
            const PoolData* data = self.FindDeclaration(poolId);
            return (data ? data->Tag : PoolTags::Level) == wanted;
        },
        tag);
}

void BasicPoolProvider::DestroyAllWhere(bool (*accept)(const BasicPoolProvider&, const std::string&,
                                                       PoolTags),
                                        PoolTags tag) {
    std::vector<std::string> ids;
    for (const auto& [id, list] : _busyPoolObjects) {
        if (accept(*this, id, tag)) {
            ids.push_back(id);
        }
    }
    for (const std::string& id : ids) {
        std::vector<GameObject*>& list = _busyPoolObjects[id];
        while (!list.empty()) {
            Destroy(id, &list.front()->transform());
        }
    }
}

const std::deque<GameObject*>* BasicPoolProvider::FreeObjects(const std::string& poolId) const {
    auto it = _freePoolObjects.find(poolId);
    return it == _freePoolObjects.end() ? nullptr : &it->second;
}

const std::vector<GameObject*>* BasicPoolProvider::BusyObjects(const std::string& poolId) const {
    auto it = _busyPoolObjects.find(poolId);
    return it == _busyPoolObjects.end() ? nullptr : &it->second;
}

const PoolData* BasicPoolProvider::FindDeclaration(const std::string& poolId) const {
    for (const PoolData& data : allPoolData) {
        if (data.Id == poolId) {
            return &data;
        }
    }
    return nullptr;
}

GameObject* BasicPoolProvider::CreateItem(const PoolData& data) {
    GameObject* item = engine::Resources::Instantiate(data.Prefab, PoolParent);
    if (item) {
        item->SetActive(false);
    }
    return item;
}

void BasicPoolProvider::Place(GameObject& item, engine::Vector3 position, engine::Quaternion rotation,
                              engine::Transform* parent) {
    item.transform().SetParent(parent ? parent : PoolParent, true);
    item.transform().SetPosition(position);
    // The all-zero value stands for no rotation.
    if (rotation == engine::Quaternion(0, 0, 0, 0)) {
        rotation = engine::Quaternion::identity();
    }
    item.transform().SetRotation(rotation);
    item.SetActive(true);
    if (auto* pooled = item.GetComponent<IPoolObject>()) {
        pooled->OnSpawned();
    }
}
