#pragma once
// The provider choice of every system, each defaulting to 0. The level and input managers
// ignore theirs and always ask for 0.
#include "game/framework/installer/ProviderEnums.h"

struct Customizer {
    SettingProviderEnums SettingProvider{};
    AnalyticsProviderEnums AnalyticsProvider{};
    AudioProviderEnums AudioProvider{};
    DataProviderEnums DataProvider{};
    EventProviderEnums EventProvider{};
    ExchangeProviderEnums exchangeProvider{};
    GridProviderEnums GridProvider{};
    HapticProviderEnums HapticProvider{};
    InputProviderEnums InputProvider{};
    LevelProviderEnums LevelProvider{};
    PoolProviderEnums PoolProvider{};
    ProductManagementProviderEnums productManagementProvider{};
    RemoteConfigProviderEnums RemoteConfigProvider{};
    TutorialProviderEnums TutorialProvider{};
    UIProviderEnums UIProvider{};
};
