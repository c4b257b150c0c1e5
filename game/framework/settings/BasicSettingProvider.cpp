/*
 * Keeps settings in two maps held by the data manager, one for numbers and one for texts. Writes
 * go through Store, which changes the map in place and hands it back with SetData; reads look the
 * type up and fall back to a default without storing it.
 */
#include "game/framework/settings/BasicSettingProvider.h"

#include "game/framework/data/DataManager.h"
#include "game/framework/installer/GameInstaller.h"

namespace {
constexpr float DefaultNumber = 1.0f;

::DataManager& Data() {
    return *GameInstaller::Instance()->SystemLocator().DataManager();
}

// Map must be the type kept under part, as the callers pair them: SettingFloatMap with
// SettingsFloat, SettingStringMap with SettingsString.
template <typename Map, typename Value>
void Store(GameDataType part, SettingType settingType, const Value& value) {
    ::DataManager& data = Data();
    Map* map = data.GetData<Map>(part);
    (*map)[settingType] = value;
    data.SetData(part, *map);
}
} // namespace

std::unique_ptr<ISettingProvider> BasicSettingProvider::CreateSelf() const {
    return std::make_unique<BasicSettingProvider>();
}

void BasicSettingProvider::Initialize(ReadyCallback onReady) {
    if (onReady) {
        onReady();
    }
}

void BasicSettingProvider::SetSetting(SettingType settingType, float value) {
    Store<SettingFloatMap>(GameDataType::SettingsFloat, settingType, value);
}

void BasicSettingProvider::SetSetting(SettingType settingType, const std::string& value) {
    Store<SettingStringMap>(GameDataType::SettingsString, settingType, value);
}

void BasicSettingProvider::GetSetting(SettingType settingType, float& value) {
    const SettingFloatMap* map = Data().GetData<SettingFloatMap>(GameDataType::SettingsFloat);
    auto it = map->find(settingType);
    // Only a missing entry gives the default; a stored 0 is returned as 0.
    value = it == map->end() ? DefaultNumber : it->second;
}

void BasicSettingProvider::GetSetting(SettingType settingType, std::string& value) {
    const SettingStringMap* map = Data().GetData<SettingStringMap>(GameDataType::SettingsString);
    auto it = map->find(settingType);
    value = it == map->end() ? std::string() : it->second;
}
