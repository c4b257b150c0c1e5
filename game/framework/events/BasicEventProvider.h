#pragma once
// The synchronous bus. Trigger calls every payload handler of the type (over a snapshot
// taken before the first runs), then every argument-less handler (over a copy taken only
// then, so one added by a payload handler runs in the same trigger). Each call is guarded:
// a handler that throws is logged at error level and the others still run.
#include "game/framework/events/IEventProvider.h"

class BasicEventProvider final : public IEventProvider {
  public:
    std::unique_ptr<IEventProvider> CreateSelf() const override;
    const EventTable& EventDictionary() const override { return _eventDictionary; }
    void SetEventDictionary(EventTable table) override { _eventDictionary = std::move(table); }
    const NoArgsEventTable& NoArgsEventDictionary() const override { return _noArgsEventDictionary; }
    void SetNoArgsEventDictionary(NoArgsEventTable table) override {
        _noArgsEventDictionary = std::move(table);
    }
    void Subscribe(std::type_index type, EventHandler handler) override;
    void Subscribe(std::type_index type, engine::Delegate<void()> handler) override;
    void Unsubscribe(std::type_index type, const EventHandler& handler) override;
    void Unsubscribe(std::type_index type, const engine::Delegate<void()>& handler) override;
    void Trigger(std::type_index type, const IEvent& payload) override;

    // The type's full name with nested names joined by "+", as in "Events+BlastIce".
    static std::string FullName(std::type_index type);

  private:
    EventTable _eventDictionary;
    NoArgsEventTable _noArgsEventDictionary;
};
