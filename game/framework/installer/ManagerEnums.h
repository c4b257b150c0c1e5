#pragma once
// The fifteen managers; the value is the key of the installer's registry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class ManagerEnums : std::int32_t {
    DataManager = 0,
    EventManager = 1,
    PoolManager = 2,
    LevelManager = 3,
    UIManager = 4,
    InputManager = 5,
    ExchangeManager = 6,
    GridManager = 7,
    SettingManager = 8,
    HapticManager = 9,
    TutorialManager = 10,
    ProductManager = 11,
    AnalyticsManager = 12,
    AudioManager = 13,
    RemoteConfigManager = 14,
};

constexpr int ManagerEnumsCount = 15;

// The member name ("DataManager"), or the decimal value for a value without a name.
std::string ManagerEnumsName(ManagerEnums value);

// The value named, if any.
std::optional<ManagerEnums> ParseManagerEnums(std::string_view name);
