#pragma once
// Pools declared by the "PoolContainers" assets. Per pool id it keeps a first-in-first-out
// queue of free objects (inactive, children of the "PoolParent" object, which survives
// scene changes) and the list of objects in use, in hand-out order. A pool grows by one
// copy of its template whenever it is asked for an object while its queue is empty, and
// never destroys anything. An object is in exactly one of its id's queue or list, so
// handing one back twice leaves it queued once.
#include "game/framework/pool/IPoolProvider.h"
#include "game/framework/pool/PoolContainer.h"
#include "game/framework/pool/PoolData.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class BasicPoolProvider final : public IPoolProvider {
  public:
    std::unique_ptr<IPoolProvider> CreateSelf() const override;
    // Creates the pool parent, loads the assets, makes the initial copies, then calls onReady.
    void Initialize(ReadyCallback onReady) override;
    engine::GameObject* Instantiate(const std::string& poolId, engine::Vector3 position,
                                    engine::Quaternion rotation, engine::Transform* parent) override;
    void Destroy(const std::string& poolId, engine::Component* component) override;
    void DestroyAll() override;
    void DestroyAll(PoolTags tag) override;

    engine::Transform* PoolParent = nullptr;
    // Every declaration of every container, container by container in load order.
    std::vector<PoolData> allPoolData;

    // Free objects of a pool, front first; null when the pool has no queue yet.
    const std::deque<engine::GameObject*>* FreeObjects(const std::string& poolId) const;
    // Objects in use, in hand-out order; null when none was ever handed out.
    const std::vector<engine::GameObject*>* BusyObjects(const std::string& poolId) const;
    // Hand-backs refused because the object was not in use under that id (handed back
    // twice, or never handed out there): each one is a caller's fault that the pool survives.
    std::size_t RefusedReturns() const { return _refusedReturns; }

  private:
    std::size_t _refusedReturns = 0;
    const PoolData* FindDeclaration(const std::string& poolId) const;
    // A fresh inactive copy of the declaration's template under the pool parent.
    engine::GameObject* CreateItem(const PoolData& data);
    void Place(engine::GameObject& item, engine::Vector3 position, engine::Quaternion rotation,
               engine::Transform* parent);
    void DestroyAllWhere(bool (*accept)(const BasicPoolProvider&, const std::string&, PoolTags),
                         PoolTags tag);

    std::vector<PoolContainer*> _poolContainers;
    std::map<std::string, std::deque<engine::GameObject*>> _freePoolObjects;
    std::map<std::string, std::vector<engine::GameObject*>> _busyPoolObjects;
};
