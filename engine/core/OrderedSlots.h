#pragma once
// A list of pointers kept in the order they were added, from which an entry leaves in
// constant time through the slot number it was given. A removed entry leaves a null behind
// until the next read of the list or until they are half of it; the list is then closed up
// and the slot numbers of those that moved are written back. Each entry's slot variable
// belongs to its owner and must stay valid while the entry is listed.
#include <cstddef>
#include <vector>

namespace engine {

template <typename T> class OrderedSlots {
  public:
    void Add(T* item, std::size_t& slot) {
        slot = _items.size();
        _items.push_back(item);
        _slots.push_back(&slot);
    }
    void Remove(std::size_t slot) {
        _items[slot] = nullptr;
        _slots[slot] = nullptr;
        if (++_gaps * 2 > _items.size()) {
            Compact();
        }
    }
    // The entries in order, without gaps.
    const std::vector<T*>& Items() const {
        if (_gaps > 0) {
            Compact();
        }
        return _items;
    }

  private:
    void Compact() const {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i]) {
                _items[kept] = _items[i];
                _slots[kept] = _slots[i];
                *_slots[kept] = kept;
                ++kept;
            }
        }
        _items.resize(kept);
        _slots.resize(kept);
        _gaps = 0;
    }

    mutable std::vector<T*> _items;
    mutable std::vector<std::size_t*> _slots;
    mutable std::size_t _gaps = 0;
};

} // namespace engine
