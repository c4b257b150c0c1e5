/*
 * Creates the event provider named by the customizer and guards access to it. The forwarding
 * templates reach the bus through Provider, which gives null until Initialize has succeeded.
 */
#include "game/framework/events/EventManager.h"

#include "game/framework/events/EventProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"

::EventManager* SystemLocator::EventManager() {
    return Resolve(ManagerEnums::EventManager, _eventManager);
}

std::unique_ptr<IManager> EventManager::CreateSelf() const {
    return std::make_unique<EventManager>();
}

void EventManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    _eventProvider = EventProviderFactory::Create(gameInstaller.Customizer.EventProvider);
    // Without a provider onReady is not called and IsReady stays false, so later calls only log a
    // warning.
    if (!_eventProvider) {
        LogMissingProvider(ManagerEnums::EventManager, gameInstaller.Customizer.EventProvider);
        return;
    }
    // Comes last, so the callback can already use the bus.
    onReady();
}

IEventProvider* EventManager::Provider(const char* call) const {
    if (!_eventProvider) {
        LogCalledBeforeReady(ManagerEnums::EventManager, call);
    }
    return _eventProvider.get();
}
