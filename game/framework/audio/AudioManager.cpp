/*
 * Connects the installer, the settings and one audio provider. Start-up runs as a detached
 * coroutine that waits for the setting manager, makes the provider, initializes it and then
 * subscribes to setting changes. From then on a changed Sound or Music setting is read back and
 * passed on as a volume. The playback calls all go through Provider(), which warns and gives null
 * while no provider exists, so they can be made at any time.
 */
#include "game/framework/audio/AudioManager.h"

#include "game/framework/audio/AudioProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/framework/settings/SettingManager.h"

::AudioManager* SystemLocator::AudioManager() {
    return Resolve(ManagerEnums::AudioManager, _audioManager);
}

std::unique_ptr<IManager> AudioManager::CreateSelf() const {
    return std::make_unique<AudioManager>();
}

// Returns at the coroutine's first suspension, so readiness is reported through onReady and not by
// this call returning.
void AudioManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    InitializeAsync(gameInstaller, std::move(onReady)).Forget();
}

engine::Task<void> AudioManager::InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady) {
    // The provider reads its starting volumes from the setting manager, so that manager has to be
    // registered before the provider is initialized. gameInstaller is used again after this wait
    // and must outlive it.
    co_await WaitForManager(ManagerEnums::SettingManager, "AudioManager");
    _audioProvider = AudioProviderFactory::Create(gameInstaller.Customizer.AudioProvider);
    if (!_audioProvider) {
        // Without a provider onReady is not called and no setting handler is bound; later playback
        // calls only log their warning.
        LogMissingProvider(ManagerEnums::AudioManager, gameInstaller.Customizer.AudioProvider);
        co_return;
    }
    _audioProvider->Initialize(std::move(onReady));
    _systemLocator = &gameInstaller.SystemLocator();
    _systemLocator->SettingManager()->OnSettingChanged +=
        engine::Event<SettingType>::Handler::Bind<&AudioManager::OnSettingChanged>(this);
}

// The event carries only which setting changed, so the new value is fetched here. Haptic has no
// volume and is ignored.
void AudioManager::OnSettingChanged(SettingType settingType) {
    float value = 0.0f;
    switch (settingType) {
    case SettingType::Sound:
        _systemLocator->SettingManager()->GetSetting(SettingType::Sound, value);
        SetSoundVolume(value);
        break;
    case SettingType::Music:
        _systemLocator->SettingManager()->GetSetting(SettingType::Music, value);
        SetMusicVolume(value);
        break;
    case SettingType::Haptic:
        break;
    }
}

void AudioManager::PlaySound(const std::string& soundName) {
    if (IAudioProvider* provider = Provider("PlaySound")) {
        provider->PlaySound(soundName);
    }
}

void AudioManager::PlayMusic(const std::string& musicName) {
    if (IAudioProvider* provider = Provider("PlayMusic")) {
        provider->PlayMusic(musicName);
    }
}

void AudioManager::PauseMusic(const std::string& musicName) {
    if (IAudioProvider* provider = Provider("PauseMusic")) {
        provider->PauseMusic(musicName);
    }
}

void AudioManager::ResumeMusic(const std::string& musicName) {
    if (IAudioProvider* provider = Provider("ResumeMusic")) {
        provider->ResumeMusic(musicName);
    }
}

void AudioManager::StopMusic() {
    if (IAudioProvider* provider = Provider("StopMusic")) {
        provider->StopMusic();
    }
}

void AudioManager::SetMusicVolume(float volume) {
    if (IAudioProvider* provider = Provider("SetMusicVolume")) {
        provider->SetMusicVolume(volume);
    }
}

void AudioManager::SetSoundVolume(float volume) {
    if (IAudioProvider* provider = Provider("SetSoundVolume")) {
        provider->SetSoundVolume(volume);
    }
}

// The call name serves only the warning text. The pointer stays owned by the manager, so callers
// use it at once and do not keep it.
IAudioProvider* AudioManager::Provider(const char* call) const {
    if (!_audioProvider) {
        LogCalledBeforeReady(ManagerEnums::AudioManager, call);
    }
    return _audioProvider.get();
}
