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

void AudioManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    InitializeAsync(gameInstaller, std::move(onReady)).Forget();
}

engine::Task<void> AudioManager::InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady) {
    co_await WaitForManager(ManagerEnums::SettingManager, "AudioManager");
    _audioProvider = AudioProviderFactory::Create(gameInstaller.Customizer.AudioProvider);
    if (!_audioProvider) {
        LogMissingProvider(ManagerEnums::AudioManager, gameInstaller.Customizer.AudioProvider);
        co_return;
    }
    _audioProvider->Initialize(std::move(onReady));
    _systemLocator = &gameInstaller.SystemLocator();
    _systemLocator->SettingManager()->OnSettingChanged +=
        engine::Event<SettingType>::Handler::Bind<&AudioManager::OnSettingChanged>(this);
}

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
    if (_audioProvider) {
        _audioProvider->PlaySound(soundName);
    }
}

void AudioManager::PlayMusic(const std::string& musicName) {
    if (_audioProvider) {
        _audioProvider->PlayMusic(musicName);
    }
}

void AudioManager::PauseMusic(const std::string& musicName) {
    if (_audioProvider) {
        _audioProvider->PauseMusic(musicName);
    }
}

void AudioManager::ResumeMusic(const std::string& musicName) {
    if (_audioProvider) {
        _audioProvider->ResumeMusic(musicName);
    }
}

void AudioManager::StopMusic() {
    if (_audioProvider) {
        _audioProvider->StopMusic();
    }
}

void AudioManager::SetMusicVolume(float volume) {
    if (_audioProvider) {
        _audioProvider->SetMusicVolume(volume);
    }
}

void AudioManager::SetSoundVolume(float volume) {
    if (_audioProvider) {
        _audioProvider->SetSoundVolume(volume);
    }
}
