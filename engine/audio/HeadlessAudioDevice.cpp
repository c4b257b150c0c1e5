/*
 * Models playback as pure bookkeeping: Play stores a voice in a map, Advance moves its position by
 * the frame time, and erasing the entry ends it. A voice counts as playing exactly while its id is
 * in the map, so setters given an ended id find nothing and do nothing.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <cmath>

namespace engine {

int HeadlessAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
    // Incrementing first makes the first id 1, which leaves 0 free to mean no voice.
    int id = ++_nextId;
    _voices[id] = Voice{std::move(clip), volume, pitch, loop};
    return id;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(int voice) {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

void HeadlessAudioDevice::Stop(int voice) {
    _voices.erase(voice);
}

void HeadlessAudioDevice::SetPaused(int voice, bool paused) {
    if (Voice* v = Find(voice)) {
        v->paused = paused;
    }
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
    }
}

void HeadlessAudioDevice::SetPitch(int voice, float pitch) {
    if (Voice* v = Find(voice)) {
        v->pitch = pitch;
    }
}

void HeadlessAudioDevice::SetLoop(int voice, bool loop) {
    if (Voice* v = Find(voice)) {
        v->loop = loop;
    }
}

bool HeadlessAudioDevice::IsPlaying(int voice) const {
    return _voices.count(voice) > 0;
}

float HeadlessAudioDevice::Time(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : static_cast<float>(it->second.position);
}

float HeadlessAudioDevice::Volume(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : it->second.volume;
}

void HeadlessAudioDevice::Advance(float dt) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        // A null or empty clip has length 0, so without looping it ends at the first Advance that
        // finds it unpaused.
        double length = v.clip ? static_cast<double>(v.clip->samples()) / v.clip->frequency() : 0.0;
        if (!v.paused) {
            v.position += static_cast<double>(dt) * std::fabs(v.pitch);
        }
        if (v.loop) {
            if (length > 0.0) {
                // fmod keeps the overshoot: position 2.5 in a 2-second clip continues at 0.5.
                // Length 0 is excluded because fmod would give NaN.
                v.position = std::fmod(v.position, length);
            }
            ++it;
        } else if (v.position >= length && !v.paused) {
            it = _voices.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
