#pragma once
// Where audio sources send their sound. A voice is one clip being played; its id (> 0) is
// the device's. A voice plays until its clip ends (never, when looping) or it is stopped;
// a paused voice still counts as playing. Ids of ended voices are simply unknown.
#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Starts the clip from its beginning. The device keeps the clip alive while it plays.
    virtual int Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Seconds into the clip; 0 for an unknown voice.
    virtual float Time(int voice) const = 0;
    // Called once per frame, at the start of the Input phase, with the unscaled frame time.
    virtual void Advance(float dt) = 0;
};

} // namespace engine
