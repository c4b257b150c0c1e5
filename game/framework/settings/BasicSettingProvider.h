#pragma once
// Keeps the settings in the document's SettingsFloat and SettingsString parts through the
// data manager, which must be registered. Setting a value does not save the document; it
// is stored with the next save that other code asks for.
#include "game/framework/settings/ISettingProvider.h"

class BasicSettingProvider final : public ISettingProvider {
  public:
    std::unique_ptr<ISettingProvider> CreateSelf() const override;
    void Initialize(ReadyCallback onReady) override;
    void SetSetting(SettingType settingType, float value) override;
    void SetSetting(SettingType settingType, const std::string& value) override;
    void GetSetting(SettingType settingType, float& value) override;
    void GetSetting(SettingType settingType, std::string& value) override;
};
