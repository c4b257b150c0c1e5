#pragma once
// An ordered list of delegates. A raise calls the handlers that were in the list when
// it began; adding or removing during a raise takes effect from the next raise.
#include "engine/core/Delegate.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

template <typename... Args> class Event {
  public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) { Mutable().push_back(std::move(handler)); }

    // Removes the last handler equal to the given one (as C# events do). Returns whether one was found.
    bool Remove(const Handler& handler) {
        if (!_list) {
            return false;
        }
        auto it = std::find(_list->rbegin(), _list->rend(), handler);
        if (it == _list->rend()) {
            return false;
        }
        auto index = std::distance(it, _list->rend()) - 1;
        auto& list = Mutable();
        list.erase(list.begin() + index);
        return true;
    }

    bool Contains(const Handler& handler) const {
        return _list && std::find(_list->begin(), _list->end(), handler) != _list->end();
    }

    void Clear() { _list.reset(); }
    size_t Count() const { return _list ? _list->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) const {
        if (!_list) {
            return;
        }
        // Holding the list keeps it unchanged for this raise; a change made meanwhile copies it.
        std::shared_ptr<const std::vector<Handler>> snapshot = _list;
        for (const Handler& h : *snapshot) {
            if (h) {
                h(args...);
            }
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }
    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

  private:
    std::vector<Handler>& Mutable() {
        if (!_list) {
            _list = std::make_shared<std::vector<Handler>>();
        } else if (_list.use_count() > 1) {
            _list = std::make_shared<std::vector<Handler>>(*_list);
        }
        return *_list;
    }

    std::shared_ptr<std::vector<Handler>> _list;
};

} // namespace engine
