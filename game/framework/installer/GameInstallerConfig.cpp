#include "game/framework/installer/GameInstallerConfig.h"

#include "engine/resources/AssetValues.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// An enumeration value given by number.
std::int32_t ReadInt32(const nlohmann::json& value, const std::string& what) {
    return engine::AssetInt32(value, what);
}

template <typename E> E ReadProvider(const nlohmann::json& value, const std::string& field) {
    if (value.is_string()) {
        if (auto parsed = ParseProviderEnum<E>(value.get<std::string>())) {
            return *parsed;
        }
        throw std::invalid_argument("Customizer." + field + ": \"" + value.get<std::string>() +
                                    "\" is not a member of " + std::string(ProviderEnumNames<E>::Enum));
    }
    return static_cast<E>(ReadInt32(value, "Customizer." + field));
}

ManagerEnums ReadManager(const nlohmann::json& value) {
    if (value.is_string()) {
        if (auto parsed = ParseManagerEnums(value.get<std::string>())) {
            return *parsed;
        }
        throw std::invalid_argument("Managers: \"" + value.get<std::string>() +
                                    "\" is not a member of ManagerEnums");
    }
    return static_cast<ManagerEnums>(ReadInt32(value, "Managers"));
}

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
    config = GameInstallerConfig{};
    for (const auto& [key, value] : json.items()) {
        if (key == "Managers") {
            if (!value.is_array()) {
                throw std::invalid_argument("Managers must be an array");
            }
            for (const auto& entry : value) {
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
