#pragma once
// A payload handler of one event type with its type erased, so that handlers of every type
// can share one table. Two handlers are equal when they are for the same event type and
// their delegates are equal (same object and member, or copies of one lambda delegate).
#include "engine/core/Delegate.h"
#include "game/framework/events/IEvent.h"

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

class EventHandler {
  public:
    EventHandler() = default;

    template <typename T> static EventHandler From(engine::Delegate<void(const T&)> handler) {
        static_assert(std::is_base_of_v<IEvent, T>, "event types derive from IEvent");
        using D = engine::Delegate<void(const T&)>;
        EventHandler h;
        h._type = &typeid(T);
        h._empty = !handler;
        h._delegate = std::make_shared<const D>(std::move(handler));
        h._invoke = [](const void* d, const IEvent& e) {
            (*static_cast<const D*>(d))(static_cast<const T&>(e));
        };
        h._equals = [](const void* a, const void* b) {
            return *static_cast<const D*>(a) == *static_cast<const D*>(b);
        };
        return h;
    }

    // False for a handler made from an empty delegate; the bus skips it.
    explicit operator bool() const { return !_empty && _delegate; }
    // The payload must be of the handler's event type.
    void operator()(const IEvent& payload) const { _invoke(_delegate.get(), payload); }

    bool operator==(const EventHandler& o) const {
        if (!_delegate || !o._delegate) {
            return _delegate == o._delegate;
        }
        return *_type == *o._type && _equals(_delegate.get(), o._delegate.get());
    }

  private:
    const std::type_info* _type = nullptr;
    bool _empty = true;
    std::shared_ptr<const void> _delegate;
    void (*_invoke)(const void*, const IEvent&) = nullptr;
    bool (*_equals)(const void*, const void*) = nullptr;
};
