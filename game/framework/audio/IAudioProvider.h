/*
 * The boundary between AudioManager and the playback code behind it. A prototype's CreateSelf
 * makes the instance, which is then initialized before it is asked to play.
 */
#pragma once
// Plays sounds and one music track at a time from named audio entries.
#include "game/framework/installer/IManager.h"

#include <memory>
#include <string>

class IAudioProvider {
  public:
    // Virtual because providers are owned and deleted through pointers to this interface.
    virtual ~IAudioProvider() = default;

    virtual std::unique_ptr<IAudioProvider> CreateSelf() const = 0;
    // An implementation may withhold onReady when its start-up fails.
    virtual void Initialize(ReadyCallback onReady) = 0;
    virtual void PlaySound(const std::string& soundName) = 0;
    virtual void PlayMusic(const std::string& musicName) = 0;
    virtual void PauseMusic(const std::string& musicName) = 0;
    virtual void ResumeMusic(const std::string& musicName) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSoundVolume(float volume) = 0;
};
