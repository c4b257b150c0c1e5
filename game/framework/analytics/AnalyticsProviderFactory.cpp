/*
 * Maps a configured enum value to a prototype and returns a fresh clone of it.
 */
#include "game/framework/analytics/AnalyticsProviderFactory.h"

#include "game/framework/analytics/BasicAnalyticsSystemProvider.h"

#include <map>

namespace {
const std::map<AnalyticsProviderEnums, std::unique_ptr<IAnalyticsSystemProvider>>& Prototypes() {
    static const auto table = [] {
        std::map<AnalyticsProviderEnums, std::unique_ptr<IAnalyticsSystemProvider>> t;
        // Filled by assignment because an initializer list would have to copy the unique_ptr
        // values.
        t[AnalyticsProviderEnums::BasicAnalyticsProvider] = std::make_unique<BasicAnalyticsSystemProvider>();
        return t;
    }();
    return table;
}
} // namespace

std::unique_ptr<IAnalyticsSystemProvider> AnalyticsProviderFactory::Create(AnalyticsProviderEnums value) {
    auto it = Prototypes().find(value);
    if (it == Prototypes().end()) {
        return nullptr;
    }
    // Cloning keeps the prototype in the table, so Create can be called repeatedly.
    return it->second->CreateSelf();
}
