#pragma once
// Plays audio sources through SDL2_mixer. Which voices play, for how long and where they
// are is kept exactly as the silent device keeps it; the mixer makes them heard. Pitch is
// applied by resampling when a voice starts (a later change only affects its length), and a
// change of the loop flag while playing only affects its length, too. Without an audio device
// it logs one warning and plays silently.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudioDevice.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
  public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Whether sound reaches a device.
    bool audible() const { return _open; }

    int Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    float Time(int voice) const override;
    void Advance(float dt) override;

  private:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        uint8_t* buffer = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    int ChannelOf(int voice) const;

    HeadlessAudioDevice _timing;
    bool _open = false;
    int _frequency = 0;
    uint16_t _format = 0;
    int _channels = 0;
    // Converted sounds by clip and pitch in hundredths.
    std::map<std::pair<const AudioClip*, int>, Sound> _sounds;
    // Mixer channel of each voice still heard.
    std::map<int, int> _voiceChannel;
    std::map<int, int> _channelVoice;
};

} // namespace engine
