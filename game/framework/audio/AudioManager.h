#pragma once
// Sounds and music by entry name, forwarded to the provider chosen by
// Customizer::AudioProvider. Starts once the setting manager is registered and follows the
// Sound and Music settings as volumes from then on. A call before it is ready logs a
// warning and does nothing.
#include "engine/tasks/Task.h"
#include "game/framework/audio/IAudioProvider.h"
#include "game/framework/installer/IManager.h"
#include "game/framework/settings/SettingType.h"

#include <memory>
#include <string>

class SystemLocator;

class AudioManager : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _audioProvider != nullptr; }

    void PlaySound(const std::string& soundName);
    void PlayMusic(const std::string& musicName);
    void PauseMusic(const std::string& musicName);
    void ResumeMusic(const std::string& musicName);
    void StopMusic();
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

    // The provider in use; null before it is made.
    IAudioProvider* AudioProvider() const { return _audioProvider.get(); }

  private:
    engine::Task<void> InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady);
    void OnSettingChanged(SettingType settingType);
    // Null, with the warning for call, before the manager is ready.
    IAudioProvider* Provider(const char* call) const;

    std::unique_ptr<IAudioProvider> _audioProvider;
    ::SystemLocator* _systemLocator = nullptr;
};
