#pragma once
// The settings provider contract. Values live in the game-data document; a type never set
// reads as 1.0 (number) or the empty text.
#include "game/framework/installer/IManager.h"
#include "game/framework/settings/SettingType.h"

#include <memory>
#include <string>

class ISettingProvider {
  public:
    virtual ~ISettingProvider() = default;
    virtual std::unique_ptr<ISettingProvider> CreateSelf() const = 0;
    virtual void Initialize(ReadyCallback onReady) = 0;
    virtual void SetSetting(SettingType settingType, float value) = 0;
    virtual void SetSetting(SettingType settingType, const std::string& value) = 0;
    virtual void GetSetting(SettingType settingType, float& value) = 0;
    virtual void GetSetting(SettingType settingType, std::string& value) = 0;
};
