// Any bytes given to the WAV reader give a clip or an error line, never a crash.
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::SetConsoleEnabled(false), true);
    (void)quiet;
    auto clip = engine::AudioClip::FromWav(std::span<const std::uint8_t>(data, size), "fuzz", "fuzz.wav");
    if (clip && clip->data().size() != static_cast<std::size_t>(clip->samples()) * clip->channels()) {
        __builtin_trap();
    }
    return 0;
}
