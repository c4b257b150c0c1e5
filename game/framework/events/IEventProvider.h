#pragma once
// The event system's provider contract. Tables are keyed by the exact event type; a type
// has an entry in a table exactly while its handler list there is non-empty.
#include "engine/core/Delegate.h"
#include "game/framework/events/EventHandler.h"
#include "game/framework/events/IEvent.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

using EventTable = std::unordered_map<std::type_index, std::vector<EventHandler>>;
using NoArgsEventTable = std::unordered_map<std::type_index, std::vector<engine::Delegate<void()>>>;

class IEventProvider {
  public:
    virtual ~IEventProvider() = default;
    virtual std::unique_ptr<IEventProvider> CreateSelf() const = 0;
    virtual const EventTable& EventDictionary() const = 0;
    virtual void SetEventDictionary(EventTable table) = 0;
    virtual const NoArgsEventTable& NoArgsEventDictionary() const = 0;
    virtual void SetNoArgsEventDictionary(NoArgsEventTable table) = 0;
    virtual void Subscribe(std::type_index type, EventHandler handler) = 0;
    virtual void Subscribe(std::type_index type, engine::Delegate<void()> handler) = 0;
    virtual void Unsubscribe(std::type_index type, const EventHandler& handler) = 0;
    virtual void Unsubscribe(std::type_index type, const engine::Delegate<void()>& handler) = 0;
    // payload is of the exact type named by type.
    virtual void Trigger(std::type_index type, const IEvent& payload) = 0;
};
