/*
 * Gives each system's provider choice an enum, and a ProviderEnumNames specialisation that holds
 * its printable names. The two function templates at the end convert between value and name using
 * only that specialisation, so they work for every enum here without code of their own.
 * Configuration reading goes from name to value, and error messages go from value to name. An enum
 * and its name array must be changed together.
 */
#pragma once
// The provider enumeration of every system, kept in one place so that the installer's
// Customizer can name all fifteen without including any system above the framework.
// Each system's manager and provider factory include this header for their own enum.
// ProviderEnumNames<E>::Names lists the member names by value (values start at 0, no gaps).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Zero is a named member in each of these enums, so a value-initialised Customizer field already
// selects a provider. The fixed 32-bit type lets a number without a member be held and printed as
// well.
enum class SettingProviderEnums : std::int32_t { BasicSettingProvider = 0 };
enum class AnalyticsProviderEnums : std::int32_t { BasicAnalyticsProvider = 0 };
enum class AudioProviderEnums : std::int32_t { BasicAudioProvider = 0 };
enum class DataProviderEnums : std::int32_t { PlayerPrefsDataProvider = 0 };
enum class EventProviderEnums : std::int32_t { BasicEventProvider = 0 };
enum class ExchangeProviderEnums : std::int32_t { BasicExchangeProvider = 0 };
enum class GridProviderEnums : std::int32_t { BasicGridProvider = 0 };
// One of the two enums with a real choice: 0 selects TapticHapticProvider, and 1 selects
// NiceHapticProvider.
enum class HapticProviderEnums : std::int32_t { TapticHapticProvider = 0, NiceHapticProvider = 1 };
enum class InputProviderEnums : std::int32_t { LeanTouchInputProvider = 0 };
enum class LevelProviderEnums : std::int32_t { PrefabBaseLevelProvider = 0 };
enum class PoolProviderEnums : std::int32_t { BasicPoolProvider = 0 };
// Reordering these members would change what a number in a configuration means, while names would
// still read correctly.
enum class ProductManagementProviderEnums : std::int32_t {
    BasicProductManagementProvider = 0,
    IAPProductManagementProvider = 1
};
enum class RemoteConfigProviderEnums : std::int32_t { TestRemoteConfigProvider = 0 };
enum class TutorialProviderEnums : std::int32_t { BasicTutorialProvider = 0 };
enum class UIProviderEnums : std::int32_t { BasicUIProvider = 0 };

// Declared without a body, so using the conversions with an enum that has no specialisation fails
// to compile instead of giving a wrong name at run time.
template <typename E> struct ProviderEnumNames;

template <> struct ProviderEnumNames<SettingProviderEnums> {
    // The enum's own type name, kept as text for messages such as the missing-provider error.
    static constexpr std::string_view Enum = "SettingProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicSettingProvider"};
};
template <> struct ProviderEnumNames<AnalyticsProviderEnums> {
    static constexpr std::string_view Enum = "AnalyticsProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicAnalyticsProvider"};
};
template <> struct ProviderEnumNames<AudioProviderEnums> {
    static constexpr std::string_view Enum = "AudioProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicAudioProvider"};
};
template <> struct ProviderEnumNames<DataProviderEnums> {
    static constexpr std::string_view Enum = "DataProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"PlayerPrefsDataProvider"};
};
template <> struct ProviderEnumNames<EventProviderEnums> {
    static constexpr std::string_view Enum = "EventProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicEventProvider"};
};
template <> struct ProviderEnumNames<ExchangeProviderEnums> {
    static constexpr std::string_view Enum = "ExchangeProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicExchangeProvider"};
};
template <> struct ProviderEnumNames<GridProviderEnums> {
    static constexpr std::string_view Enum = "GridProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicGridProvider"};
};
template <> struct ProviderEnumNames<HapticProviderEnums> {
    static constexpr std::string_view Enum = "HapticProviderEnums";
    // Position is the value: index 0 is TapticHapticProvider and index 1 is NiceHapticProvider. A
    // member added to the enum needs its name at the same position and the array size raised.
    static constexpr std::array<std::string_view, 2> Names{"TapticHapticProvider", "NiceHapticProvider"};
};
template <> struct ProviderEnumNames<InputProviderEnums> {
    static constexpr std::string_view Enum = "InputProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"LeanTouchInputProvider"};
};
template <> struct ProviderEnumNames<LevelProviderEnums> {
    static constexpr std::string_view Enum = "LevelProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"PrefabBaseLevelProvider"};
};
template <> struct ProviderEnumNames<PoolProviderEnums> {
    static constexpr std::string_view Enum = "PoolProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicPoolProvider"};
};
template <> struct ProviderEnumNames<ProductManagementProviderEnums> {
    static constexpr std::string_view Enum = "ProductManagementProviderEnums";
    // Same order as the enum, so a value of 1 prints as IAPProductManagementProvider.
    static constexpr std::array<std::string_view, 2> Names{"BasicProductManagementProvider",
                                                           "IAPProductManagementProvider"};
};
template <> struct ProviderEnumNames<RemoteConfigProviderEnums> {
    static constexpr std::string_view Enum = "RemoteConfigProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"TestRemoteConfigProvider"};
};
template <> struct ProviderEnumNames<TutorialProviderEnums> {
    static constexpr std::string_view Enum = "TutorialProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicTutorialProvider"};
};
template <> struct ProviderEnumNames<UIProviderEnums> {
    static constexpr std::string_view Enum = "UIProviderEnums";
    static constexpr std::array<std::string_view, 1> Names{"BasicUIProvider"};
};

// The member name, or the decimal value for a value without a name.
template <typename E> std::string ProviderEnumName(E value) {
    const auto& names = ProviderEnumNames<E>::Names;
    auto index = static_cast<std::int32_t>(value);
    // The sign is tested before the conversion to size_t. For HapticProviderEnums, with two names,
    // 1 gives "NiceHapticProvider", while 2 and -1 fall through and give "2" and "-1".
    if (index >= 0 && static_cast<size_t>(index) < names.size()) {
        return std::string(names[static_cast<size_t>(index)]);
    }
    return std::to_string(index);
}

// The reverse of ProviderEnumName for named values only: the decimal text it gives for an unnamed
// value is not parsed back. Matching is by whole name and exact case.
template <typename E> std::optional<E> ParseProviderEnum(std::string_view name) {
    const auto& names = ProviderEnumNames<E>::Names;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            // The index can be cast straight to the enum because the names follow the values from
            // 0 without gaps.
            return static_cast<E>(i);
        }
    }
    // An unknown or empty name ends here, leaving the caller to decide how to report it.
    return std::nullopt;
}
