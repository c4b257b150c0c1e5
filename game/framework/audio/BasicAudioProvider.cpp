/*
 * Collects the audio entries by Id at start-up and plays them on a pool of reused audio sources. A
 * play takes a source from the free list or creates one, sets it up, starts it and leaves a
 * coroutine to give it back once it falls silent. Sounds may overlap and are tracked in a list,
 * while music has a single current source. A source must enter the free list once per use, which
 * is why stopping music cancels the track's coroutine before the source is returned.
 */
#include "game/framework/audio/BasicAudioProvider.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/framework/audio/AudioContainer.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/routines/CoroutineController.h"
#include "game/framework/settings/SettingManager.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* RecyclePrefix = "RecycleRoutine_";

// Gives the shortest text that reads back as the same float, independent of locale: 1.5f becomes
// "1.5". to_chars writes no terminator, so result.ptr marks the end.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::unique_ptr<IAudioProvider> BasicAudioProvider::CreateSelf() const {
    return std::make_unique<BasicAudioProvider>();
}

void BasicAudioProvider::Initialize(ReadyCallback onReady) {
    SettingManager* settings = GameInstaller::Instance()->SystemLocator().SettingManager();
    settings->GetSetting(SettingType::Sound, _soundVolume);
    settings->GetSetting(SettingType::Music, _musicVolume);

    engine::GameObject* parent = engine::GameObject::Create("AudioSourceParent");
    _audioSourceParent = &parent->transform();
    parent->SetSurviveSceneChange(true);

    // The scan goes on after a bad entry, so one start reports all bad Ids. Of a repeated Id the
    // first entry stays in the map, because emplace does not overwrite.
    bool complete = true;
    for (AudioContainer* container : engine::Resources::LoadAll<AudioContainer>("AudioContainer")) {
        for (const AudioData& data : container->AudioDataList) {
            if (data.Id.empty()) {
                engine::Log::Error(
                    "AudioContainer holds an AudioData without an Id; audio will not be ready");
                complete = false;
            } else if (!_audioDataList.emplace(data.Id, data).second) {
                engine::Log::Error("AudioData Id used twice: " + data.Id + "; audio will not be ready");
                complete = false;
            }
        }
    }
    if (complete && onReady) {
        onReady();
    }
}

// Hands out the source that has been free longest: recycled ones join at the back and are taken
// from the front. The source comes with the settings of its last use, so the caller must set clip,
// pitch, volume and loop itself.
engine::AudioSource* BasicAudioProvider::GetFreeAudioSource() {
    if (!_freeAudioSources.empty()) {
        engine::AudioSource* source = _freeAudioSources.front();
        _freeAudioSources.erase(_freeAudioSources.begin());
        return source;
    }
    return engine::GameObject::Create("AudioSource", _audioSourceParent)->AddComponent<engine::AudioSource>();
}

void BasicAudioProvider::PlaySound(const std::string& soundName) {
    auto it = _audioDataList.find(soundName);
    if (it == _audioDataList.end()) {
        engine::Log::Error("AudioData not found: " + soundName);
        return;
    }
    const AudioData& data = it->second;
    engine::AudioSource* source = GetFreeAudioSource();
    // Needed for a source that last played a looping track; left looping, it might never fall
    // silent and be recycled.
    source->SetLoop(false);
    source->SetClip(data.Clip);
    source->SetPitch(data.Pitch);
    source->SetVolume(_soundVolume);
    source->PlayOneShot(data.Clip);
    // Listed while it plays so that SetSoundVolume can reach it; SoundRecycleRoutine takes it out
    // again.
    _playingSoundSources.emplace_back(soundName, source);

    // Overlapping plays of one sound need separate coroutine keys. "ExampleSound" at time 1.5 with
    // the random number 42 gives "RecycleRoutine_-ExampleSound-1.5-42"; plays at the same time
    // value differ only in the random part.
    const std::string key = "RecycleRoutine_-" + soundName + "-" + FloatText(engine::Time::time()) + "-" +
                            std::to_string(engine::Random::Range(0, 10000));
    CoroutineController::StartCoroutine(key, SoundRecycleRoutine(source));
}

engine::Routine BasicAudioProvider::SoundRecycleRoutine(engine::AudioSource* source) {
    co_yield engine::yield::Until([source] { return !source->isPlaying(); });
    // Found by pointer, as one name can be listed several times and positions shift when other
    // sounds end.
    auto it = std::find_if(_playingSoundSources.begin(), _playingSoundSources.end(),
                           [source](const auto& pair) { return pair.second == source; });
    if (it != _playingSoundSources.end()) {
        _playingSoundSources.erase(it);
    }
    _freeAudioSources.push_back(source);
}

// The key depends on the name alone, so a track's coroutine can be found again later:
// "ExampleMusic" gives "RecycleRoutine_ExampleMusic". Before the first track there is no name and
// the key is the bare prefix.
std::string BasicAudioProvider::MusicRoutineKey(const std::optional<std::string>& musicName) {
    return RecyclePrefix + musicName.value_or("");
}

// An unknown name returns before anything is stopped, so the current track plays on. An entry
// without IsMusic starts over even when it is the current track.
void BasicAudioProvider::PlayMusic(const std::string& musicName) {
    auto it = _audioDataList.find(musicName);
    if (it == _audioDataList.end()) {
        engine::Log::Error("AudioData not found: " + musicName);
        return;
    }
    const AudioData& data = it->second;
    // Only a track that is still current counts as playing, so a stopped or ended one can start again.
    if (data.IsMusic && _playingMusicName == musicName && _playingMusicSource) {
        return;
    }
    // Has to come before _playingMusicName changes, because StopMusic and previousKey both build
    // the old track's key from it. With the new name they would miss the old coroutine, which
    // could later clear the new track's source.
    StopMusic();
    const std::string previousKey = MusicRoutineKey(_playingMusicName);
    if (CoroutineController::IsCoroutineRunning(previousKey)) {
        CoroutineController::StopCoroutine(previousKey);
    }
    _playingMusicName = musicName;

    engine::AudioSource* source = GetFreeAudioSource();
    source->SetClip(data.Clip);
    source->SetPitch(data.Pitch);
    source->SetVolume(_musicVolume);
    source->SetLoop(data.IsLoop);
    source->Play();
    _playingMusicSource = source;

    // A looping track does not end by itself, so it gets no coroutine; its source returns to the
    // free list through StopMusic.
    if (!data.IsLoop) {
        CoroutineController::StartCoroutine(MusicRoutineKey(musicName), MusicRecycleRoutine(source));
    }
}

// Clears the current source without checking that it is still this one. That holds because
// StopMusic cancels this coroutine before another track can become current. _playingMusicName is
// kept, so the name alone does not mean that a track is playing.
engine::Routine BasicAudioProvider::MusicRecycleRoutine(engine::AudioSource* source) {
    co_yield engine::yield::Until([source] { return !source->isPlaying(); });
    _playingMusicSource = nullptr;
    _freeAudioSources.push_back(source);
}

// The name is ignored: whatever track is current is paused. The source stays current, so
// ResumeMusic can continue it.
void BasicAudioProvider::PauseMusic(const std::string&) {
    if (_playingMusicSource) {
        _playingMusicSource->Pause();
    }
}

// With a current track the name is not looked at, and that track continues even if another was
// named.
void BasicAudioProvider::ResumeMusic(const std::string& musicName) {
    if (_playingMusicSource) {
        _playingMusicSource->UnPause();
    } else {
        PlayMusic(musicName);
    }
}

void BasicAudioProvider::StopMusic() {
    if (!_playingMusicSource) {
        return;
    }
    // The track's recycle routine would free the source a second time.
    const std::string key = MusicRoutineKey(_playingMusicName);
    // Looping tracks have no coroutine, hence the test.
    if (CoroutineController::IsCoroutineRunning(key)) {
        CoroutineController::StopCoroutine(key);
    }
    _playingMusicSource->Stop();
    _freeAudioSources.push_back(_playingMusicSource);
    _playingMusicSource = nullptr;
}

// Remembered even when nothing plays, since PlayMusic applies the stored value to the next track.
void BasicAudioProvider::SetMusicVolume(float volume) {
    _musicVolume = volume;
    if (_playingMusicSource) {
        _playingMusicSource->SetVolume(volume);
    }
}

// Affects sounds already playing as well as later ones.
void BasicAudioProvider::SetSoundVolume(float volume) {
    _soundVolume = volume;
    for (auto& [name, source] : _playingSoundSources) {
        source->SetVolume(volume);
    }
}
