#pragma once
// The player's settings (ManagerEnums::SettingManager). Ready once the data manager is
// registered and the provider made. SetSetting raises OnSettingChanged synchronously after
// storing, even when the value did not change. A call before it is ready logs a warning
// and does nothing (GetSetting gives T{}, SetSetting raises nothing).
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
        ISettingProvider* provider = Provider("GetSetting");
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
            if (provider) {
                provider->GetSetting(settingType, value);
            }
        }
    }
    void SetSetting(SettingType settingType, float value);
    void SetSetting(SettingType settingType, const std::string& value);

  private:
    engine::Task<void> InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady);
    // Null, with the warning for call, before the manager is ready.
    ISettingProvider* Provider(const char* call) const;

    std::unique_ptr<ISettingProvider> _settingProvider;
};
