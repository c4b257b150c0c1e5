/*
 * Tracks one main voice, a list of one-shot voices and the device that started them. Forget drops
 * voices that have ended and, once none is left, releases the device and the pause flag; the
 * setters and the play and pause calls run it first, so they act on live voices. Device looks up
 * the application's current device only when none is held, which keeps all held voices on one
 * device even if Audio is given another meanwhile.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/AppServices.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

// Null when no Application is current. A device found here stays held until Forget or Stop clears
// it.
AudioDevice* AudioSource::Device() {
    if (!_device) {
        if (AppServices* app = AppServices::Current()) {
            _device = &app->Get<Audio>().device();
        }
    }
    return _device;
}

void AudioSource::Forget() {
    if (!_device) {
        return;
    }
    // Voice 0 stands for no voice, as device ids are above 0. A paused voice still counts as
    // playing and so survives this.
    if (_voice != 0 && !_device->IsPlaying(_voice)) {
        _voice = 0;
    }
    std::erase_if(_oneShots, [this](const OneShot& s) { return !_device->IsPlaying(s.voice); });
    if (_voice == 0 && _oneShots.empty()) {
        // Nothing holds the old device any more; the next play asks for the current one.
        _device = nullptr;
        _paused = false;
    }
}

void AudioSource::SetVolume(float v) {
    _volume = Mathf::Clamp01(v);
    Forget();
    if (!_device) {
        return;
    }
    if (_voice != 0) {
        _device->SetVolume(_voice, _volume);
    }
    for (const OneShot& s : _oneShots) {
        _device->SetVolume(s.voice, _volume * s.scale);
    }
}

void AudioSource::SetPitch(float p) {
    _pitch = p;
    Forget();
    if (!_device) {
        return;
    }
    if (_voice != 0) {
        _device->SetPitch(_voice, _pitch);
    }
    for (const OneShot& s : _oneShots) {
        _device->SetPitch(s.voice, _pitch);
    }
}

void AudioSource::SetLoop(bool l) {
    _loop = l;
    Forget();
    if (_device && _voice != 0) {
        _device->SetLoop(_voice, _loop);
    }
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on " + gameObject().name() + " is disabled and cannot play");
        return;
    }
    Forget();
    // After Forget a non-zero voice is still playing, so it is stopped to restart the clip. This
    // precedes the clip check, so Play without a clip still ends the old voice.
    if (_device && _voice != 0) {
        _device->Stop(_voice);
        _voice = 0;
    }
    if (!_clip) {
        return;
    }
    AudioDevice* device = Device();
    if (!device) {
        return;
    }
    _voice = device->Play(_clip, _volume, _pitch, _loop);
    if (_paused) {
        // Play is a fresh start: the one-shots still held by a pause resume with it.
        _paused = false;
        for (const OneShot& s : _oneShots) {
            device->SetPaused(s.voice, false);
        }
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on " + gameObject().name() + " is disabled and cannot play");
        return;
    }
    if (!oneShot) {
        return;
    }
    Forget();
    AudioDevice* device = Device();
    if (!device) {
        return;
    }
    // Only the lower end is limited: volume 0.5 with a scale of 1.5 plays at 0.75. The scale is
    // stored with the voice so that SetVolume can apply it again.
    float scale = std::max(volumeScale, 0.0f);
    int voice = device->Play(std::move(oneShot), _volume * scale, _pitch, false);
    // A one-shot added to a paused source is held as well, until UnPause or Play releases it.
    if (_paused) {
        device->SetPaused(voice, true);
    }
    _oneShots.push_back({voice, scale});
}

void AudioSource::Pause() {
    // With nothing left playing this clears the device, and the call returns without setting the
    // pause flag.
    Forget();
    if (!_device) {
        return;
    }
    _paused = true;
    if (_voice != 0) {
        _device->SetPaused(_voice, true);
    }
    for (const OneShot& s : _oneShots) {
        _device->SetPaused(s.voice, true);
    }
}

void AudioSource::UnPause() {
    Forget();
    if (!_device || !_paused) {
        return;
    }
    _paused = false;
    if (_voice != 0) {
        _device->SetPaused(_voice, false);
    }
    for (const OneShot& s : _oneShots) {
        _device->SetPaused(s.voice, false);
    }
}

void AudioSource::Stop() {
    if (_device) {
        if (_voice != 0) {
            _device->Stop(_voice);
        }
        for (const OneShot& s : _oneShots) {
            _device->Stop(s.voice);
        }
    }
    _voice = 0;
    _oneShots.clear();
    _paused = false;
    // Letting go of the device makes the next play ask Audio for the one set by then.
    _device = nullptr;
}

// Being const, this cannot prune with Forget, so it asks the device about the voices instead.
bool AudioSource::isPlaying() const {
    if (!_device) {
        return false;
    }
    if (_voice != 0 && _device->IsPlaying(_voice)) {
        return true;
    }
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [this](const OneShot& s) { return _device->IsPlaying(s.voice); });
}

float AudioSource::time() const {
    return _device && _voice != 0 ? _device->Time(_voice) : 0.0f;
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
