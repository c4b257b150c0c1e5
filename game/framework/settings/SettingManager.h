#pragma once
// The player's settings (ManagerEnums::SettingManager). Ready once the data manager is
// registered and the provider made. SetSetting raises OnSettingChanged synchronously after
// storing, even when the value did not change. Using it before it is ready throws
// std::logic_error.
//   float sound = 0;
//   settings->GetSetting(SettingType::Sound, sound);
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "game/framework/installer/IManager.h"
#include "game/framework/settings/ISettingProvider.h"
#include "game/framework/settings/SettingType.h"

#include <memory>
#include <string>
#include <type_traits>

class SettingManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _settingProvider != nullptr; }

    engine::Event<SettingType> OnSettingChanged;

    // float and std::string read the stored value; any other T gives T{}.
    template <typename T> void GetSetting(SettingType settingType, T& value) {
        value = T{};
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
            Provider().GetSetting(settingType, value);
        }
    }
    void SetSetting(SettingType settingType, float value);
    void SetSetting(SettingType settingType, const std::string& value);

  private:
    engine::Task<void> InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady);
    ISettingProvider& Provider() const;

    std::unique_ptr<ISettingProvider> _settingProvider;
};
