#pragma once
// Plays silently: a voice lasts its clip's length divided by the absolute pitch, measured in
// the frame times given to Advance; a looping voice lasts until stopped; pitch 0 holds it.
#include "engine/audio/AudioDevice.h"

#include <map>

namespace engine {

class HeadlessAudioDevice final : public AudioDevice {
  public:
    int Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    float Time(int voice) const override;
    void Advance(float dt) override;

    int VoiceCount() const { return static_cast<int>(_voices.size()); }
    // The volume a voice plays at; 0 for an unknown voice.
    float Volume(int voice) const;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        float pitch;
        bool loop;
        bool paused = false;
        double position = 0.0;
    };
    Voice* Find(int voice);

    std::map<int, Voice> _voices;
    int _nextId = 0;
};

} // namespace engine
