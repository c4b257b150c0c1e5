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

#include <cstddef>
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
    // The objects in use of one id in hand-out order. One that is handed back leaves a null
    // behind until the next read or until they are half the list, so that handing back
    // takes constant time however many are in use. Every object once listed keeps its entry
    // in the slot map (marked free when handed back): a pool reuses its objects, so a
    // restart then allocates nothing per object.
    class BusyList {
      public:
        void Add(engine::GameObject* item);
        bool Contains(engine::GameObject* item) const {
            Entry* entry = Find(item);
            return entry && entry->slot != kFree;
        }
        // False when item is not in the list.
        bool Remove(engine::GameObject* item);
        // The first in hand-out order; null when empty.
        engine::GameObject* Front() const;
        const std::vector<engine::GameObject*>& Items() const;

      private:
        static constexpr std::size_t kFree = static_cast<std::size_t>(-1);
        // One object's place in _items, or kFree while it is not in use.
        struct Entry {
            engine::GameObject* item = nullptr;
            std::size_t slot = kFree;
        };
        void Compact() const;
        // Open addressing in one array: a restart looks up every object, and chained
        // nodes would miss the cache on each.
        // Where item's entry is in slots, or the free slot where it would go.
        static std::size_t Probe(const std::vector<Entry>& slots, const engine::GameObject* item);
        Entry* Find(engine::GameObject* item) const;
        Entry& FindOrAdd(engine::GameObject* item) const;

        mutable std::vector<engine::GameObject*> _items;
        // Its size is zero or a power of two, at least twice the entries in use.
        mutable std::vector<Entry> _slots;
        mutable std::size_t _entries = 0;
        mutable std::size_t _gaps = 0;
        // Every item before it is a null.
        mutable std::size_t _head = 0;
    };
    struct Pool {
        std::deque<engine::GameObject*> free;
        // Whether the queue, and the busy list, exist yet (the accessors give null before).
        bool hasFree = false;
        bool hasBusy = false;
        BusyList busy;
    };
    // The pool of that id (made when missing with create, else null); kept at one address
    // for the run.
    Pool* Lookup(const std::string& poolId, bool create);
    const Pool* FindPool(const std::string& poolId) const;

    std::size_t _refusedReturns = 0;
    const PoolData* FindDeclaration(const std::string& poolId) const;
    // A fresh inactive copy of the declaration's template under the pool parent.
    engine::GameObject* CreateItem(const PoolData& data);
    void Place(engine::GameObject& item, engine::Vector3 position, engine::Quaternion rotation,
               engine::Transform* parent);
    void DestroyAllWhere(bool (*accept)(const BasicPoolProvider&, const std::string&, PoolTags),
                         PoolTags tag);

    std::vector<PoolContainer*> _poolContainers;
    // By id, in id order (handing all back goes through the ids in that order).
    std::map<std::string, Pool, std::less<>> _pools;
    // The last pool asked for: most calls in a row name the same id.
    Pool* _lastPool = nullptr;
    std::string _lastId;
};
