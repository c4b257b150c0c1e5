#pragma once
// Plays clips on its object through the Application's Audio device. Play starts the source's
// own clip from the beginning (restarting it when it plays); PlayOneShot adds a clip over it
// that follows the source's volume (times volumeScale), pitch, pause and stop, and never
// loops. isPlaying is true while the clip or any one-shot plays, also while paused (a paused
// source still holds its playback); it turns false when all have ended or Stop is called.
// Disabling the component stops it.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class AudioDevice;

class AudioSource : public Component {
  public:
    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> c) { _clip = std::move(c); }
    float volume() const { return _volume; }
    // Clamped to [0, 1]; applies at once to what is playing.
    void SetVolume(float v);
    float pitch() const { return _pitch; }
    // A factor on speed and so on duration; applies at once to what is playing.
    void SetPitch(float p);
    bool loop() const { return _loop; }
    void SetLoop(bool l);

    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    // Seconds into the source's own clip; 0 when it does not play.
    float time() const;

  protected:
    void OnDisable() override;

  private:
    struct OneShot {
        int voice;
        float scale;
    };
    AudioDevice* Device();
    void Forget();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _paused = false;
    // The device that started the voices below.
    AudioDevice* _device = nullptr;
    int _voice = 0;
    std::vector<OneShot> _oneShots;
};

} // namespace engine
