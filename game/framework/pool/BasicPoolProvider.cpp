/*
 * Hands out copies of declared templates and takes them back for reuse, so objects circulate
 * between a pool's free queue and its busy list. Initialize must run first, since it sets the
 * parent and the declarations that the other calls read. Instantiate takes the front free object
 * or makes a copy, lists it as busy and places it; Destroy reverses this, and both forms of
 * DestroyAll drain pools through Destroy. BusyList pairs an ordered array with a hash table from
 * object to array index, which gives quick removal without losing hand-out order.
 */
#include "game/framework/pool/BasicPoolProvider.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/pool/IPoolObject.h"

#include <algorithm>
#include <cstdint>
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
            // A repeat with the same template is kept as a further entry, so initial counts add
            // up: 30 and 20 give 50 free objects. FindDeclaration returns the first entry, whose
            // Tag then counts for the pool.
            allPoolData.push_back(data);
        }
    }

    for (const PoolData& data : allPoolData) {
        for (std::int32_t i = 0; i < data.InitialCount; ++i) {
            Pool& pool = *Lookup(data.Id, true);
            pool.hasFree = true;
            GameObject* item = CreateItem(data);
            // A missing template has been reported once; the next tries would only repeat it.
            if (!item) {
                break;
            }
            pool.free.push_back(item);
        }
    }

    if (onReady) {
        onReady();
    }
}

GameObject* BasicPoolProvider::Instantiate(const std::string& poolId, engine::Vector3 position,
                                           engine::Quaternion rotation, engine::Transform* parent) {
    GameObject* item = nullptr;
    Pool& pool = *Lookup(poolId, true);
    if (!pool.free.empty()) {
        item = pool.free.front();
        pool.free.pop_front();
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
    // Listed before Place, because OnSpawned runs there and may hand the object straight back,
    // which Destroy refuses for an object not listed.
    pool.hasBusy = true;
    pool.busy.Add(item);
    Place(*item, position, rotation, parent);
    return item;
}

void BasicPoolProvider::Destroy(const std::string& poolId, engine::Component* component) {
    if (!component) {
        return;
    }
    Pool* found = Lookup(poolId, false);
    if (!found || !found->hasBusy) {
        return;
    }
    Pool& pool = *found;
    GameObject* item = &component->gameObject();
    // Not in use under this id (handed back twice, or never handed out here): queueing it
    // would let the pool hand one object to two takers.
    if (!pool.busy.Contains(item)) {
        ++_refusedReturns;
        return;
    }
    // OnRecycled thus runs on an object that is already inactive and under PoolParent, but still
    // listed as busy.
    item->SetActive(false);
    item->transform().SetParent(PoolParent, true);
    if (auto* pooled = item->GetComponent<IPoolObject>()) {
        pooled->OnRecycled();
    }
    // Asked again: OnRecycled may have handed back other objects of this pool, or this one.
    if (pool.busy.Remove(item)) {
        pool.hasFree = true;
        pool.free.push_back(item);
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
    // The ids are gathered before anything is handed back, so OnRecycled callbacks cannot change
    // which pools are visited.
    std::vector<std::string> ids;
    for (const auto& [id, pool] : _pools) {
        if (pool.hasBusy && accept(*this, id, tag)) {
            ids.push_back(id);
        }
    }
    for (const std::string& id : ids) {
        Pool& pool = *Lookup(id, true);
        // Front is asked anew each round because Destroy may compact the list and OnRecycled may
        // hand back further objects. An object this pool hands out meanwhile is taken back too, so
        // the loop ends only when none is in use.
        while (GameObject* first = pool.busy.Front()) {
            Destroy(id, &first->transform());
        }
    }
}

const std::deque<GameObject*>* BasicPoolProvider::FreeObjects(const std::string& poolId) const {
    const Pool* pool = FindPool(poolId);
    return pool && pool->hasFree ? &pool->free : nullptr;
}

const std::vector<GameObject*>* BasicPoolProvider::BusyObjects(const std::string& poolId) const {
    const Pool* pool = FindPool(poolId);
    return pool && pool->hasBusy ? &pool->busy.Items() : nullptr;
}

BasicPoolProvider::Pool* BasicPoolProvider::Lookup(const std::string& poolId, bool create) {
    // The remembered pointer stays valid because map nodes do not move and nothing is erased from
    // _pools.
    if (_lastPool && _lastId == poolId) {
        return _lastPool;
    }
    auto it = _pools.find(poolId);
    if (it == _pools.end()) {
        if (!create) {
            return nullptr;
        }
        it = _pools.emplace(poolId, Pool{}).first;
    }
    _lastPool = &it->second;
    _lastId = poolId;
    return _lastPool;
}

const BasicPoolProvider::Pool* BasicPoolProvider::FindPool(const std::string& poolId) const {
    auto it = _pools.find(poolId);
    return it == _pools.end() ? nullptr : &it->second;
}

// item must not be in use already, or its earlier position would stay in _items with no entry
// pointing to it. The slot is the size before push_back, which is the index the item then gets.
void BasicPoolProvider::BusyList::Add(GameObject* item) {
    FindOrAdd(item).slot = _items.size();
    _items.push_back(item);
}

bool BasicPoolProvider::BusyList::Remove(GameObject* item) {
    Entry* entry = Find(item);
    if (!entry || entry->slot == kFree) {
        return false;
    }
    _items[entry->slot] = nullptr;
    entry->slot = kFree;
    // Compacts once more than half the list is null: with four items the second removal does not
    // (4 > 4), the third does (6 > 4). The cost of a pass is so spread over many removals.
    if (++_gaps * 2 > _items.size()) {
        Compact();
    }
    return true;
}

GameObject* BasicPoolProvider::BusyList::Front() const {
    // _head passes only nulls and Add appends at the end, so draining from the front does not
    // rescan old gaps.
    while (_head < _items.size() && !_items[_head]) {
        ++_head;
    }
    return _head < _items.size() ? _items[_head] : nullptr;
}

const std::vector<GameObject*>& BasicPoolProvider::BusyList::Items() const {
    if (_gaps > 0) {
        Compact();
    }
    return _items;
}

// Keeps hand-out order and corrects each slot: [a, null, c] becomes [a, c], and c's slot goes from
// 2 to 1. Writing in place works because kept never passes the item being read.
void BasicPoolProvider::BusyList::Compact() const {
    std::size_t kept = 0;
    for (GameObject* item : _items) {
        if (item) {
            Find(item)->slot = kept;
            _items[kept++] = item;
        }
    }
    _items.resize(kept);
    _gaps = 0;
    _head = 0;
}

namespace {
std::size_t HashOf(const GameObject* item, std::size_t mask) {
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item));
    bits *= 0x9E3779B97F4A7C15ULL;
    // The mask keeps only low bits, so the upper half is folded into them; aligned addresses
    // differ little in their lowest bits.
    return static_cast<std::size_t>(bits ^ (bits >> 32)) & mask;
}
} // namespace

// Needs a table whose size is a power of two with at least one empty slot, or the loop would not
// end for an absent item. A collision moves on one slot and wraps: with 16 slots, 15 is followed
// by 0. Entries are not cleared on hand-back, since an emptied slot would cut off items stored
// beyond it.
std::size_t BasicPoolProvider::BusyList::Probe(const std::vector<Entry>& slots, const GameObject* item) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = HashOf(item, mask);
    while (slots[i].item && slots[i].item != item) {
        i = (i + 1) & mask;
    }
    return i;
}

BasicPoolProvider::BusyList::Entry* BasicPoolProvider::BusyList::Find(GameObject* item) const {
    if (_slots.empty()) {
        return nullptr;
    }
    Entry& entry = _slots[Probe(_slots, item)];
    return entry.item ? &entry : nullptr;
}

BasicPoolProvider::BusyList::Entry& BasicPoolProvider::BusyList::FindOrAdd(GameObject* item) const {
    // Keeps the table at most half full: the first object makes 16 slots, and a call with 8
    // entries present doubles them (18 > 16). Growing moves the entries, so a pointer or reference
    // to one must not be held across this call.
    if ((_entries + 1) * 2 > _slots.size()) {
        std::vector<Entry> old(std::max<std::size_t>(16, _slots.size() * 2));
        old.swap(_slots);
        for (const Entry& entry : old) {
            if (entry.item) {
                _slots[Probe(_slots, entry.item)] = entry;
            }
        }
    }
    Entry& entry = _slots[Probe(_slots, item)];
    if (!entry.item) {
        entry.item = item;
        ++_entries;
    }
    return entry;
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
    // Activated only after parent, position and rotation are set, so the object does not become
    // active at its old place; OnSpawned then sees it active and placed.
    item.SetActive(true);
    if (auto* pooled = item.GetComponent<IPoolObject>()) {
        pooled->OnSpawned();
    }
}
