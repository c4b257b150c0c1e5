#pragma once
// The event bus manager (ManagerEnums::EventManager). Registered first at start-up, before
// any other manager exists. Every operation forwards to the provider chosen by
// Customizer.EventProvider; a call before Initialize logs a warning and does nothing.
//   events->Subscribe<Events::OnGameStart>(Delegate<void()>::Bind<&InGameController::LoadGame>(this));
//   events->Subscribe<Events::LevelEndEvent>([](const Events::LevelEndEvent& e) { ... });
//   events->Trigger(Events::LevelEndEvent(true, false));
// Triggering is synchronous: every handler has run when Trigger returns.
#include "engine/core/Delegate.h"
#include "game/framework/events/EventHandler.h"
#include "game/framework/events/IEvent.h"
#include "game/framework/events/IEventProvider.h"
#include "game/framework/installer/IManager.h"

#include <memory>
#include <type_traits>
#include <typeindex>

class EventManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _eventProvider != nullptr; }

    template <typename T> void Subscribe(engine::Delegate<void(const T&)> handler) {
        if (IEventProvider* provider = Provider("Subscribe")) {
            provider->Subscribe(typeid(T), EventHandler::From<T>(std::move(handler)));
        }
    }
    template <typename T> void Subscribe(engine::Delegate<void()> handler) {
        static_assert(std::is_base_of_v<IEvent, T>, "event types derive from IEvent");
        if (IEventProvider* provider = Provider("Subscribe")) {
            provider->Subscribe(typeid(T), std::move(handler));
        }
    }
    template <typename T> void Unsubscribe(engine::Delegate<void(const T&)> handler) {
        if (IEventProvider* provider = Provider("Unsubscribe")) {
            provider->Unsubscribe(typeid(T), EventHandler::From<T>(std::move(handler)));
        }
    }
    template <typename T> void Unsubscribe(engine::Delegate<void()> handler) {
        static_assert(std::is_base_of_v<IEvent, T>, "event types derive from IEvent");
        if (IEventProvider* provider = Provider("Unsubscribe")) {
            provider->Unsubscribe(typeid(T), handler);
        }
    }
    template <typename T> void Trigger(const T& eventObject) {
        static_assert(std::is_base_of_v<IEvent, T>, "event types derive from IEvent");
        if (IEventProvider* provider = Provider("Trigger")) {
            provider->Trigger(typeid(T), eventObject);
        }
    }

    IEventProvider* EventProvider() const { return _eventProvider.get(); }

  private:
    // Null, with the warning for call, before Initialize.
    IEventProvider* Provider(const char* call) const;

    std::unique_ptr<IEventProvider> _eventProvider;
};
