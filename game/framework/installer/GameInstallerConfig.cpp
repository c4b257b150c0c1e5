/*
 * Turns the installer's JSON into a GameInstallerConfig, rejecting what it does not recognise.
 * from_json dispatches on the top-level key: manager names are read here, the Customizer object
 * goes through a table of field readers, and the three store lists are handed to InstallerLists.
 * Errors leave as exceptions, so a caller gets either a full configuration or a throw.
 */
#include "game/framework/installer/GameInstallerConfig.h"

#include "game/framework/utilities/EnumReads.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Puts the path in front of the field name for the reader's messages, as in
// "Customizer.HapticProvider".
template <typename E> E ReadProvider(const nlohmann::json& value, const std::string& field) {
    return ReadEnumMember<E>(value, "Customizer." + field, ProviderEnumNames<E>::Enum, ParseProviderEnum<E>);
}

ManagerEnums ReadManager(const nlohmann::json& value) {
    return ReadEnumMember<ManagerEnums>(value, "Managers", "ManagerEnums", ParseManagerEnums);
}

// Pairs a JSON key with a function that writes one Customizer member. Wrapping it in std::function
// hides E, so fields of different enum types fit in one array. The name is kept as a view, so it
// must outlive the table; string literals do.
template <typename E>
std::pair<std::string_view, std::function<void(Customizer&, const nlohmann::json&)>>
Field(std::string_view name, E Customizer::*member) {
    return {name, [name, member](Customizer& c, const nlohmann::json& v) {
                c.*member = ReadProvider<E>(v, std::string(name));
            }};
}

void ReadCustomizer(const nlohmann::json& json, Customizer& customizer) {
    if (!json.is_object()) {
        throw std::invalid_argument("Customizer must be an object");
    }
    // Built once, on the first call. A new Customizer field needs a row here, or its key is
    // refused as unknown. Keys match by exact case: "exchangeProvider" is accepted,
    // "ExchangeProvider" is not.
    static const std::pair<std::string_view, std::function<void(Customizer&, const nlohmann::json&)>>
        fields[] = {
            Field("SettingProvider", &Customizer::SettingProvider),
            Field("AnalyticsProvider", &Customizer::AnalyticsProvider),
            Field("AudioProvider", &Customizer::AudioProvider),
            Field("DataProvider", &Customizer::DataProvider),
            Field("EventProvider", &Customizer::EventProvider),
            Field("exchangeProvider", &Customizer::exchangeProvider),
            Field("GridProvider", &Customizer::GridProvider),
            Field("HapticProvider", &Customizer::HapticProvider),
            Field("InputProvider", &Customizer::InputProvider),
            Field("LevelProvider", &Customizer::LevelProvider),
            Field("PoolProvider", &Customizer::PoolProvider),
            Field("productManagementProvider", &Customizer::productManagementProvider),
            Field("RemoteConfigProvider", &Customizer::RemoteConfigProvider),
            Field("TutorialProvider", &Customizer::TutorialProvider),
            Field("UIProvider", &Customizer::UIProvider),
        };
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const auto& [name, read] : fields) {
            if (name == key) {
                read(customizer, value);
                known = true;
                break;
            }
        }
        if (!known) {
            throw std::invalid_argument("Customizer has no field \"" + key + "\"");
        }
    }
}

} // namespace

void from_json(const nlohmann::json& json, GameInstallerConfig& config) {
    if (!json.is_object()) {
        throw std::invalid_argument("the installer configuration must be an object");
    }
    // Clears what the target held before; the managers are appended below, so a reused object
    // would otherwise keep its old entries. A throw further down leaves the target partly filled.
    config = GameInstallerConfig{};
    for (const auto& [key, value] : json.items()) {
        if (key == "Managers") {
            if (!value.is_array()) {
                throw std::invalid_argument("Managers must be an array");
            }
            for (const auto& entry : value) {
                // Array order is kept, as it is the start order. Repeats and EventManager pass
                // here and are refused by the installer at start-up.
                config.Managers.push_back(ReadManager(entry));
            }
        } else if (key == "Customizer") {
            ReadCustomizer(value, config.Customizer);
        } else if (key == "Givers") {
            InstallerLists::ReadGivers(value, config);
        } else if (key == "Payers") {
            InstallerLists::ReadPayers(value, config);
        } else if (key == "Requirements") {
            InstallerLists::ReadRequirements(value, config);
        } else {
            throw std::invalid_argument("the installer configuration has no field \"" + key + "\"");
        }
    }
}
