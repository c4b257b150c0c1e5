/*
 * Turns WAV bytes into interleaved 16-bit samples. Load reads the file under a size cap and passes
 * its bytes to FromWav, which walks the chunks, checks the format after the walk, and only then
 * builds a clip. Both report failure through Fail, which logs and yields null, whereas Create
 * throws on bad arguments. The small byte readers do no bounds checks, so their callers have to
 * establish the range first.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

// Larger files are refused rather than read into memory whole.
constexpr std::uintmax_t MaxWavBytes = 256u * 1024u * 1024u;
constexpr std::uint16_t FormatPcm = 1;

// Assembles little-endian bytes one at a time, so host byte order and alignment do not matter.
// Each byte is widened before its shift, which keeps a top byte of 0x80 or more out of an int's
// sign bit. Needs at + 4 <= b.size().
std::uint32_t ReadU32(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool IdIs(std::span<const std::uint8_t> b, size_t at, const char* id) {
    for (size_t i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<std::uint8_t>(id[i])) {
            return false;
        }
    }
    return true;
}

// The nullptr_t result converts to an empty shared_ptr, so callers can log and leave in one return
// statement.
std::nullptr_t Fail(std::string_view source, std::string_view reason) {
    Log::Error("Cannot load audio clip " + std::string(source) + ": " + std::string(reason));
    return nullptr;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    FileRead read = ReadRegularFile(path, MaxWavBytes);
    if (read.status == FileRead::Status::TooLarge) {
        return Fail(path, "the file is larger than " + std::to_string(MaxWavBytes) + " bytes");
    }
    if (!read.ok()) {
        return Fail(path, "the file cannot be read (" + read.Reason() + ")");
    }
    // This is a view into read.text, so read has to stay alive until FromWav has returned.
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(read.text.data()),
                                        read.text.size());
    return FromWav(bytes, std::filesystem::path(path).stem().string(), path);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> b, std::string name,
                                              std::string_view source) {
    // The length test comes first because IdIs reads four bytes without checking bounds.
    if (b.size() < 12 || !IdIs(b, 0, "RIFF") || !IdIs(b, 8, "WAVE")) {
        return Fail(source, "not a RIFF/WAVE file");
    }
    struct Format {
        std::uint16_t encoding;
        std::uint16_t channels;
        std::uint32_t rate;
        std::uint16_t blockAlign;
        std::uint16_t bits;
    };
    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    // The RIFF size field is often wrong in the wild; the chunks are walked over the real bytes.
    size_t at = 12;
    // at never exceeds b.size(): it starts at 12 after the check above, and the loop breaks before
    // it could reach the end, so the unsigned subtraction cannot wrap. Fewer than 8 leftover bytes
    // cannot hold a chunk header and are ignored.
    while (b.size() - at >= 8) {
        std::uint32_t chunkSize = ReadU32(b, at + 4);
        size_t body = at + 8;
        // Comparing with the bytes that remain avoids the sum body + chunkSize, which could
        // overflow where size_t is 32 bits.
        if (chunkSize > b.size() - body) {
            return Fail(source, "a chunk runs past the end of the file");
        }
        if (IdIs(b, at, "fmt ")) {
            if (chunkSize < 16) {
                return Fail(source, "the fmt chunk is too short");
            }
            // Body bytes 8 to 11, the average byte rate, are skipped. A later fmt chunk replaces
            // an earlier one, while for data the first chunk wins.
            format = Format{ReadU16(b, body), ReadU16(b, body + 2), ReadU32(b, body + 4),
                            ReadU16(b, body + 12), ReadU16(b, body + 14)};
        } else if (IdIs(b, at, "data") && !data) {
            data = b.subspan(body, chunkSize);
        }
        // Chunks are padded to an even size; the pad byte may be missing at the very end.
        size_t next = static_cast<size_t>(body) + chunkSize + (chunkSize & 1u);
        if (next >= b.size()) {
            break;
        }
        at = next;
    }
    if (!format) {
        return Fail(source, "no fmt chunk");
    }
    if (!data) {
        return Fail(source, "no data chunk");
    }
    const Format& f = *format;
    if (f.encoding != FormatPcm) {
        return Fail(source, "encoding " + std::to_string(f.encoding) + " is not PCM");
    }
    if (f.bits != 8 && f.bits != 16) {
        return Fail(source, std::to_string(f.bits) + " bits per sample is not supported (8 or 16)");
    }
    if (f.channels == 0) {
        return Fail(source, "no channels");
    }
    if (f.rate == 0 || f.rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
        return Fail(source, "the sample rate " + std::to_string(f.rate) + " is not valid");
    }
    // The checks above leave bits at 8 or 16 and channels above 0, so frameBytes is at least 1 and
    // can be divided by. For 16-bit stereo it is 2 * 2 = 4, and 10 data bytes then give 2 frames.
    size_t bytesPerSample = f.bits / 8u;
    size_t frameBytes = bytesPerSample * f.channels;
    if (f.blockAlign != frameBytes) {
        return Fail(source, "the block align " + std::to_string(f.blockAlign) + " does not match " +
                                std::to_string(f.channels) + " channels of " + std::to_string(f.bits) +
                                " bits");
    }
    // A partial frame at the end is dropped.
    size_t frames = data->size() / frameBytes;
    if (frames > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return Fail(source, "too many samples");
    }

    // The constructor is private, which rules out std::make_shared here.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->_name = std::move(name);
    clip->_channels = f.channels;
    clip->_frequency = static_cast<int>(f.rate);
    clip->_samples = static_cast<int>(frames);
    size_t values = frames * f.channels;
    clip->_data.resize(values);
    const std::span<const std::uint8_t> pcm = *data;
    for (size_t i = 0; i < values; ++i) {
        // Scaling by 256 spreads 8-bit values over the 16-bit range: 0 becomes -32768, 128 becomes
        // 0 and 255 becomes 32512.
        if (bytesPerSample == 1) {
            // 8-bit WAV samples are unsigned around 128.
            clip->_data[i] = static_cast<std::int16_t>((static_cast<int>(pcm[i]) - 128) * 256);
        } else {
            // The cast turns the upper half of the unsigned range negative: bytes 0x00 0x80 read
            // as 32768 and are stored as -32768.
            clip->_data[i] = static_cast<std::int16_t>(ReadU16(pcm, i * 2));
        }
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    if (samples < 0 || channels <= 0 || frequency <= 0) {
        throw std::invalid_argument("AudioClip::Create needs samples >= 0, channels > 0 and frequency > 0");
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->_name = std::move(name);
    clip->_channels = channels;
    clip->_frequency = frequency;
    clip->_samples = samples;
    // Both factors are widened before the multiplication, so the product is not limited to the
    // range of int.
    clip->_data.assign(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0);
    return clip;
}

} // namespace engine
