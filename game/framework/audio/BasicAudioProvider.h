#pragma once
// Plays the entries of every "AudioContainer" asset on engine audio sources, all children of
// one persistent "AudioSourceParent" object. A source is created only when none is free and
// is never destroyed; a routine per playback returns it to the free list when it ends.
// Volumes start from the Sound and Music settings.
#include "engine/tasks/Routine.h"
#include "game/framework/audio/AudioData.h"
#include "game/framework/audio/IAudioProvider.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

class BasicAudioProvider : public IAudioProvider {
  public:
    std::unique_ptr<IAudioProvider> CreateSelf() const override;
    // Needs the setting manager registered. A repeated or missing Id is reported and leaves
    // the provider without onReady, as start-up cannot be right with it.
    void Initialize(ReadyCallback onReady) override;
    // An unknown name logs "AudioData not found: " with the name.
    void PlaySound(const std::string& soundName) override;
    // The playing track again (for a music entry) changes nothing; a stopped or ended one
    // starts again.
    void PlayMusic(const std::string& musicName) override;
    void PauseMusic(const std::string& musicName) override;
    // Plays musicName when there is no current track.
    void ResumeMusic(const std::string& musicName) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void SetSoundVolume(float volume) override;

    // For tests: what is playing and what is free, in order.
    const std::vector<std::pair<std::string, engine::AudioSource*>>& PlayingSoundSources() const {
        return _playingSoundSources;
    }
    const std::vector<engine::AudioSource*>& FreeAudioSources() const { return _freeAudioSources; }
    engine::AudioSource* PlayingMusicSource() const { return _playingMusicSource; }

  private:
    engine::AudioSource* GetFreeAudioSource();
    engine::Routine SoundRecycleRoutine(engine::AudioSource* source);
    engine::Routine MusicRecycleRoutine(engine::AudioSource* source);
    static std::string MusicRoutineKey(const std::optional<std::string>& musicName);

    float _musicVolume = 1.0f;
    float _soundVolume = 1.0f;
    std::map<std::string, AudioData> _audioDataList;
    engine::AudioSource* _playingMusicSource = nullptr;
    std::optional<std::string> _playingMusicName;
    std::vector<std::pair<std::string, engine::AudioSource*>> _playingSoundSources;
    std::vector<engine::AudioSource*> _freeAudioSources;
    engine::Transform* _audioSourceParent = nullptr;
};
