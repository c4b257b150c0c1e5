/*
 * Checks SdlAudioDevice with and without a usable SDL audio driver, and audio sources playing
 * through the backend's device. SDL reads its driver from the SDL_AUDIODRIVER environment
 * variable, so a test that needs a particular driver sets it before constructing a device.
 * Playback time moves through explicit Advance calls or the fixture's Step, so the timing
 * expectations don't wait on real sound. Warnings are counted through a captured log, with the
 * console normally silenced.
 */
#include "SdlFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace engine;

namespace {

class SdlAudio : public ::testing::Test {
  protected:
    SdlAudio() {
        Log::SetConsoleEnabled(false);
        Log::AddSink(&log);
    }
    ~SdlAudio() override {
        // The environment belongs to the whole process. SdlFixture sets this variable only when it
        // is missing, so a driver name left behind by one test would carry over into the next.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::RemoveSink(&log);
        Log::SetConsoleEnabled(true);
    }
    CaptureSink log;
    // A tenth of a second of mono sound.
    std::shared_ptr<AudioClip> clip = AudioClip::Create("beep", 4410, 1, 44100);
};

} // namespace

TEST_F(SdlAudio, MissingDeviceDegradesToSilentPlaybackWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudioDevice device;
    EXPECT_FALSE(device.audible());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "No audio device"));

    int voice = device.Play(clip, 1.0f, 1.0f, false);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Advance(0.05f);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_NEAR(device.Time(voice), 0.05f, 1e-4f);
    // The total is now 0.11 s, just past the 0.1 s clip, so the voice ends even though no device
    // consumes it.
    device.Advance(0.06f);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// A sound library that fails to open prints its own complaints on stderr (the ALSA one does
// with a configuration that names no device); the player sees our one warning alone.
TEST_F(SdlAudio, DeviceThatFailsToOpenPrintsOnlyOurWarning) {
    const std::string config = ::testing::TempDir() + "stackserve-empty-alsa.conf";
    // The temporary stream creates the file, or empties an old one, and closes it at the end of
    // this statement.
    std::ofstream(config).flush();
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    // The fixture silenced the console, but here the warning has to reach stderr to be captured.
    Log::SetConsoleEnabled(true);
    ::testing::internal::CaptureStderr();
    bool audible = false;
    {
        // The device is destroyed before the capture ends, so anything printed while closing
        // counts too.
        SdlAudioDevice device;
        audible = device.audible();
    }
    std::string printed = ::testing::internal::GetCapturedStderr();
    Log::SetConsoleEnabled(false);
    unsetenv("ALSA_CONFIG_PATH");
    if (audible) {
        GTEST_SKIP() << "this machine's SDL opened a device without ALSA";
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(printed.rfind("[warning] No audio device (", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(SdlAudio, VoicesOnTheMixerKeepTheSilentDevicesTiming) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    ASSERT_TRUE(device.audible());
    int fast = device.Play(clip, 0.5f, 2.0f, false);
    int looped = device.Play(clip, 1.0f, 1.0f, true);
    int stopped = device.Play(clip, 1.0f, 1.0f, false);
    device.Stop(stopped);
    // A paused voice still counts as playing, which is what the check after the next Advance
    // relies on.
    device.SetPaused(looped, true);
    device.Advance(0.06f);
    EXPECT_FALSE(device.IsPlaying(fast)) << "twice the pitch, half the length";
    EXPECT_TRUE(device.IsPlaying(looped));
    EXPECT_FALSE(device.IsPlaying(stopped));
    device.SetPaused(looped, false);
    // Five clip lengths pass, so only looping can keep this voice alive.
    device.Advance(0.5f);
    EXPECT_TRUE(device.IsPlaying(looped));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

class SdlBackendAudio : public testing_support::SdlFixture {};

TEST_F(SdlBackendAudio, AudioSourcesPlayThroughTheBackendsDevice) {
    // The cast gives null if the backend installed some other kind of device.
    EXPECT_NE(dynamic_cast<SdlAudioDevice*>(&Audio::Instance().device()), nullptr);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("beep", 4410, 1, 44100));
    source->Play();
    Step(0.05f);
    EXPECT_TRUE(source->isPlaying());
    Step(0.06f);
    EXPECT_FALSE(source->isPlaying());
}
