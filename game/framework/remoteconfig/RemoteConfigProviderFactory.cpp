#include "game/framework/remoteconfig/RemoteConfigProviderFactory.h"

#include "engine/core/AppState.h"
#include "game/framework/remoteconfig/TestRemoteConfigProvider.h"

#include <map>

namespace {

// Building the prototype reads the configuration asset, so the table belongs to the running
// Application: each run reads the asset it has, and none is read before the factory is used.
struct Prototypes {
    std::map<RemoteConfigProviderEnums, std::unique_ptr<IRemoteConfigProvider>> table;
    Prototypes() {
        table[RemoteConfigProviderEnums::TestRemoteConfigProvider] =
            std::make_unique<TestRemoteConfigProvider>();
    }
};

const Prototypes& prototypes() {
    return engine::AppState<Prototypes>();
}

} // namespace

std::unique_ptr<IRemoteConfigProvider> RemoteConfigProviderFactory::Create(RemoteConfigProviderEnums value) {
    const auto& table = prototypes().table;
    auto it = table.find(value);
    if (it == table.end()) {
        return nullptr;
    }
    return it->second->CreateSelf();
}
