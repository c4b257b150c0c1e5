#pragma once
// Decoded sound: interleaved signed 16-bit samples. Loaded from RIFF/WAVE files holding
// PCM at 8 or 16 bits; a file that cannot be read or is malformed is reported as an error
// log line naming the file and gives null, never a crash.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // The clip's name is the file name without folder and extension.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Parses the bytes of a WAV file; source names the file in error messages.
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string_view source);
    // Silence of the given length; throws std::invalid_argument on non-positive channels or
    // frequency, or negative samples.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    // Samples per second per channel.
    int frequency() const { return _frequency; }
    // Sample frames (samples per channel).
    int samples() const { return _samples; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(_samples) / _frequency); }
    // samples() * channels() values, channel-interleaved.
    const std::vector<std::int16_t>& data() const { return _data; }

  private:
    AudioClip() = default;

    std::string _name;
    int _channels = 1;
    int _frequency = 44100;
    int _samples = 0;
    std::vector<std::int16_t> _data;
};

} // namespace engine
