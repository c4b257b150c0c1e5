/*
 * Plays voices through SDL_mixer while _timing keeps the state that callers see. Play registers
 * the voice with _timing, returns its id, and tries to find a mixer channel for it; _voiceChannel
 * and _channelVoice map the two both ways and have to change together. IsPlaying and Time ask only
 * _timing, so a voice without a channel still runs its course silently, also when no device
 * opened. Advance moves that clock and drops mappings whose voice or channel has finished.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {
// Limits how many voices are heard at once; a voice started when no channel is free is timed but
// silent.
constexpr int kMixChannels = 32;

// Points stderr at /dev/null while it lives. The sound libraries under SDL (ALSA among them)
// print their own lines there when no device opens; the one warning we log afterwards says
// what the player needs to know. Nothing is silenced if the descriptors cannot be swapped.
class QuietStderr {
  public:
    QuietStderr() {
        // Flushing first sends text already buffered to the real stderr instead of /dev/null.
        std::fflush(stderr);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) {
            return;
        }
        // This duplicate keeps the real stderr reachable for the destructor, and close-on-exec
        // keeps it out of programs started meanwhile.
        _saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (_saved >= 0 && ::dup2(null, STDERR_FILENO) < 0) {
            ::close(_saved);
            _saved = -1;
        }
        ::close(null);
    }
    ~QuietStderr() {
        if (_saved >= 0) {
            std::fflush(stderr);
            ::dup2(_saved, STDERR_FILENO);
            ::close(_saved);
        }
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int _saved = -1;
};

// Maps [0, 1] to the mixer's 0 to 128, so 0.5 gives 64. The clamp matters below 0 too, because
// Mix_Volume takes a negative value as a query and changes nothing.
int MixVolume(float volume) {
    float v = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioDevice::SdlAudioDevice() {
    std::string why;
    {
        // The inner scope ends the silence before the warning below is logged.
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            why = Mix_GetError();
            // Undone here because the destructor returns early when _open is false.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            _open = true;
            // The device may open with settings other than those requested, so the actual ones are
            // read back as the target format for ChunkFor.
            Mix_QuerySpec(&_frequency, &_format, &_channels);
            Mix_AllocateChannels(kMixChannels);
        }
    }
    if (!_open) {
        Log::Warning("No audio device (" + why + "): sounds play silently");
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!_open) {
        return;
    }
    // Channels are halted before the chunks are freed, since a playing channel reads from chunk
    // memory.
    Mix_HaltChannel(-1);
    for (auto& [key, s] : _sounds) {
        // A chunk made by Mix_QuickLoad_RAW does not own its samples, so the buffer is freed
        // separately.
        Mix_FreeChunk(s.chunk);
        SDL_free(s.buffer);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Rounding to hundredths lets nearly equal pitches share one converted sound: 1.0 and 1.004
    // both give 100. A 22050 Hz clip at pitch 1.5 gives 150 and a source rate of 33075, so
    // converting it to the device rate yields a shorter, higher sound.
    int hundredths = static_cast<int>(std::lround(std::fabs(pitch) * 100.0f));
    auto key = std::make_pair(clip.get(), hundredths);
    if (auto it = _sounds.find(key); it != _sounds.end()) {
        return it->second.chunk;
    }
    Sound sound;
    sound.clip = clip;
    // Playing at a higher pitch is the same samples taken as if recorded at a higher rate.
    int sourceRate = static_cast<int>(std::lround(clip->frequency() * (hundredths / 100.0)));
    const auto& data = clip->data();
    SDL_AudioCVT cvt;
    if (sourceRate > 0 && !data.empty() &&
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate, _format,
                          static_cast<Uint8>(_channels), _frequency) >= 0) {
        int bytes = static_cast<int>(data.size() * sizeof(int16_t));
        cvt.len = bytes;
        // SDL converts in place and may need up to len * len_mult bytes on the way, so the buffer
        // is larger than the samples copied into it.
        cvt.buf =
            static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult)));
        if (cvt.buf) {
            std::memcpy(cvt.buf, data.data(), static_cast<size_t>(bytes));
            if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
                // len_cvt is filled in by the conversion; when none is needed the copied bytes are
                // already in the device format.
                int length = cvt.needed ? cvt.len_cvt : bytes;
                sound.buffer = cvt.buf;
                sound.chunk = Mix_QuickLoad_RAW(cvt.buf, static_cast<Uint32>(length));
            } else {
                SDL_free(cvt.buf);
            }
        }
    }
    if (!sound.chunk) {
        SDL_free(sound.buffer);
        sound.buffer = nullptr;
        Log::Warning("Sound " + clip->name() + " cannot be played on this audio device: " + SDL_GetError());
    }
    // A failure is cached too, as a null chunk, so the same clip and pitch neither convert nor
    // warn again.
    return _sounds.emplace(key, std::move(sound)).first->second.chunk;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    auto it = _voiceChannel.find(voice);
    return it == _voiceChannel.end() ? -1 : it->second;
}

int SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop) {
    // Registering comes first, so the caller gets an id even when nothing below can be heard.
    int voice = _timing.Play(clip, volume, pitch, loop);
    if (!_open || !clip || voice <= 0 || pitch == 0.0f) {
        return voice;
    }
    if (Mix_Chunk* chunk = ChunkFor(clip, pitch)) {
        // The first -1 asks for any free channel; the loop count is -1 for endless repetition and
        // 0 for playing once.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) {
            Mix_Volume(channel, MixVolume(volume));
            // A channel that finished since the last Advance can still be mapped to its old voice.
            // Without this erase, a later Stop or SetVolume on that voice would act on the new
            // sound.
            if (auto old = _channelVoice.find(channel); old != _channelVoice.end()) {
                _voiceChannel.erase(old->second);
            }
            _voiceChannel[voice] = channel;
            _channelVoice[channel] = voice;
        }
    }
    return voice;
}

void SdlAudioDevice::Stop(int voice) {
    _timing.Stop(voice);
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        _voiceChannel.erase(voice);
        _channelVoice.erase(ch);
    }
}

void SdlAudioDevice::SetPaused(int voice, bool paused) {
    _timing.SetPaused(voice, paused);
    if (int ch = ChannelOf(voice); ch >= 0) {
        if (paused) {
            Mix_Pause(ch);
        } else {
            Mix_Resume(ch);
        }
    }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    _timing.SetVolume(voice, volume);
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_Volume(ch, MixVolume(volume));
    }
}

void SdlAudioDevice::SetPitch(int voice, float pitch) {
    _timing.SetPitch(voice, pitch);
}

void SdlAudioDevice::SetLoop(int voice, bool loop) {
    _timing.SetLoop(voice, loop);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    return _timing.IsPlaying(voice);
}

float SdlAudioDevice::Time(int voice) const {
    return _timing.Time(voice);
}

void SdlAudioDevice::Advance(float dt) {
    _timing.Advance(dt);
    // Voices that ended by the clock stop being heard, and the other way round.
    for (auto it = _voiceChannel.begin(); it != _voiceChannel.end();) {
        auto [voice, ch] = *it;
        // Mix_Playing also reports paused channels, so a paused voice keeps its mapping.
        bool heard = Mix_Playing(ch) != 0;
        // If only the channel has finished, the mapping goes but the voice still counts as playing
        // until _timing ends it.
        if (!_timing.IsPlaying(voice) || !heard) {
            if (heard) {
                Mix_HaltChannel(ch);
            }
            _channelVoice.erase(ch);
            it = _voiceChannel.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
