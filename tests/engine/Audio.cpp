/*
 * Checks loading of WAV files and playback on the headless audio device. The first half builds WAV
 * files byte by byte from a WavLayout, writes them to a temporary directory and loads them, both
 * well formed and broken in one way each. The second half makes clips in memory and steps frames
 * to see when a source counts as playing. Most clips run at 8000 frames a second, so 8000 frames
 * last 1 s and 800 last 0.1 s.
 */
#include "HeadlessFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
// Writes exactly four characters and no terminator, so the id must have at least four.
void PutId(Bytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<std::uint8_t>(id[i]));
    }
}

// The fields of a WAV file built for a test: its format chunk and its samples.
struct WavLayout {
    // 1 is plain PCM, the value under which the well-formed files here are written.
    unsigned encoding = 1;
    unsigned channels = 1;
    std::uint32_t rate = 8000;
    unsigned bits = 16;
    // Added to the right block size to make the header contradict itself; 0 keeps it correct.
    int blockAlignDelta = 0;
    // The raw bytes of the data chunk, already in the file's sample format.
    Bytes samples;
    bool extraChunkFirst = false;
};

// Lays out the header, the format chunk and the data chunk in that order. It does not check the
// fields, so a bad layout gives a bad file, as the malformed cases need.
Bytes MakeWav(const WavLayout& s) {
    Bytes b;
    PutId(b, "RIFF");
    // Holds the place of the RIFF size, which is known only once the rest is written.
    Put32(b, 0);
    PutId(b, "WAVE");
    if (s.extraChunkFirst) {
        // An odd-sized chunk with its pad byte, which readers must step over.
        PutId(b, "LIST");
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    PutId(b, "fmt ");
    Put32(b, 16);
    Put16(b, s.encoding);
    Put16(b, s.channels);
    Put32(b, s.rate);
    // Bytes in one frame: two channels of 16 bits give 4.
    unsigned align = s.channels * s.bits / 8 + static_cast<unsigned>(s.blockAlignDelta);
    Put32(b, s.rate * align);
    Put16(b, align);
    Put16(b, s.bits);
    PutId(b, "data");
    Put32(b, static_cast<std::uint32_t>(s.samples.size()));
    b.insert(b.end(), s.samples.begin(), s.samples.end());
    // The size leaves out the id and the size field itself, 8 bytes. A plain file with 4 bytes of
    // samples is 48 bytes long and stores 40.
    std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) {
        b[4 + static_cast<size_t>(i)] = static_cast<std::uint8_t>(riff >> (8 * i));
    }
    return b;
}

class AudioClipsAndSources : public testing_support::HeadlessFixture {
  protected:
    AudioClipsAndSources() {
        // The test's name is part of the path, so tests do not share files.
        dir = std::filesystem::temp_directory_path() /
              ("stackserve-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    ~AudioClipsAndSources() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& name, const Bytes& bytes) {
        std::string path = (dir / name).string();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    AudioSource* Source() { return GameObject::Create("AudioSource")->AddComponent<AudioSource>(); }

    std::filesystem::path dir;
};

TEST_F(AudioClipsAndSources, GeneratedSixteenBitStereoWavLoadsWithItsFormatAndSamples) {
    WavLayout layout;
    layout.channels = 2;
    layout.rate = 22050;
    layout.extraChunkFirst = true;
    // Three frames: (1, -1), (32767, -32768), (256, 0).
    for (unsigned v : {1u, 0xffffu, 0x7fffu, 0x8000u, 0x0100u, 0u}) {
        // Written as two's complement: 0xffff is read back as -1 and 0x8000 as -32768.
        Put16(layout.samples, v);
    }
    auto clip = AudioClip::Load(Write("chime.wav", MakeWav(layout)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "chime");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // Counts frames, not single values: six values over two channels make 3.
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 22050.0f);
    EXPECT_EQ(clip->data(), (std::vector<std::int16_t>{1, -1, 32767, -32768, 256, 0}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AudioClipsAndSources, EightBitWavIsCentredOnZero) {
    WavLayout layout;
    layout.bits = 8;
    layout.samples = {0, 128, 255};
    auto clip = AudioClip::Load(Write("blip.wav", MakeWav(layout)));
    ASSERT_NE(clip, nullptr);
    // Eight-bit samples are unsigned with silence at 128. Each is shifted and widened as (v - 128)
    // * 256, so 0 gives -32768 and 255 gives 32512.
    EXPECT_EQ(clip->data(), (std::vector<std::int16_t>{-32768, 0, 32512}));
}

struct Malformed {
    const char* name;
    Bytes bytes;
};

Bytes Cut(Bytes b, size_t n) {
    b.resize(n);
    return b;
}

std::vector<Malformed> MalformedCases() {
    WavLayout ok;
    ok.samples = {1, 0, 2, 0};
    Bytes good = MakeWav(ok);
    // Changes one field in a fresh copy of the good layout, so each case has a single fault.
    auto with = [&](auto change) {
        WavLayout s = ok;
        change(s);
        return MakeWav(s);
    };
    // The RIFF header takes 12 bytes and the format chunk 24, so a cut at 36 ends the file just
    // before the data chunk.
    Bytes noData = Cut(good, 36);
    Bytes noFmt = good;
    // Removes those same 24 bytes of the format chunk and leaves the data chunk in place.
    noFmt.erase(noFmt.begin() + 12, noFmt.begin() + 36);
    Bytes shortFmt = good;
    // Byte 16 is the low byte of the format chunk's size, which now claims 8 bytes in place of 16.
    shortFmt[16] = 8;
    return {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"header_only", Cut(good, 12)},
        {"no_data", noData},
        {"no_fmt", noFmt},
        {"short_fmt", shortFmt},
        {"data_past_end", Cut(good, good.size() - 2)},
        {"float", with([](WavLayout& s) { s.encoding = 3; })},
        {"bits24", with([](WavLayout& s) { s.bits = 24; })},
        {"no_channels", with([](WavLayout& s) { s.channels = 0; })},
        {"zero_rate", with([](WavLayout& s) { s.rate = 0; })},
        {"bad_align", with([](WavLayout& s) { s.blockAlignDelta = 1; })},
    };
}

TEST_F(AudioClipsAndSources, MalformedWavIsRefusedWithAnErrorNamingTheFile) {
    for (const Malformed& m : MalformedCases()) {
        // Cleared for each case, so the count of one error below belongs to this file alone.
        log.Clear();
        std::string path = Write(std::string(m.name) + ".wav", m.bytes);
        EXPECT_EQ(AudioClip::Load(path), nullptr) << m.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << m.name;
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, path)) << m.name;
    }
    log.Clear();
    std::string missing = (dir / "missing.wav").string();
    EXPECT_EQ(AudioClip::Load(missing), nullptr);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, missing));
}

TEST_F(AudioClipsAndSources, HeadlessSourcePlaysForLengthOverPitch) {
    AudioSource* source = Source();
    source->SetClip(AudioClip::Create("one-second", 8000, 1, 8000));
    source->SetPitch(2.0f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // At pitch 2 each 0.1 s step plays 0.2 s of the clip: four steps reach 0.8 and the fifth ends
    // it, which also puts the time back to 0.
    Steps(4, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.8f, 1e-5f);
    Step(0.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    // Game time scale does not stretch sound.
    app->time().timeScale = 0.0f;
    source->SetPitch(1.0f);
    source->Play();
    // With game time stopped, the clip still ends on the tenth step of 0.1 s.
    Steps(9, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    Step(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioClipsAndSources, LoopingSourceKeepsPlayingUntilStopped) {
    AudioSource* source = Source();
    source->SetClip(AudioClip::Create("loop", 800, 1, 8000));
    source->SetLoop(true);
    source->Play();
    Steps(25, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    // After 2.5 s the time is still within the 0.1 s clip, so it wraps and does not add up.
    EXPECT_LT(source->time(), 0.1f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioClipsAndSources, PauseHoldsPlaybackAndUnPauseResumesWhereItWas) {
    AudioSource* source = Source();
    source->SetClip(AudioClip::Create("one-second", 8000, 1, 8000));
    source->Play();
    Steps(3, 0.1f);
    source->Pause();
    Steps(50, 0.1f);
    // A paused source still counts as playing; isPaused tells the two apart.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
    source->UnPause();
    EXPECT_FALSE(source->isPaused());
    // Playback goes on from 0.3 s, so six steps reach 0.9 and the seventh ends the clip. The 5 s
    // spent paused do not count.
    Steps(6, 0.1f);
    EXPECT_TRUE(source->isPlaying());
    Step(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioClipsAndSources, OneShotsPlayOverTheClipAndFollowTheSourceVolume) {
    HeadlessAudioDevice& device = app->Get<Audio>().headless();
    AudioSource* source = Source();
    source->SetVolume(0.5f);
    source->PlayOneShot(AudioClip::Create("click", 800, 1, 8000), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(device.VoiceCount(), 1);
    source->SetClip(AudioClip::Create("music", 8000, 1, 8000));
    source->Play();
    EXPECT_EQ(device.VoiceCount(), 2);
    source->SetVolume(0.8f);
    // Voices are numbered in the order they started, so 1 is the one-shot. Its own 0.5 is
    // multiplied by the source's present volume: 0.5 * 0.8 is 0.4.
    EXPECT_FLOAT_EQ(device.Volume(1), 0.4f);
    EXPECT_FLOAT_EQ(device.Volume(2), 0.8f);
    // This is the whole length of the click, so only the music is left.
    Step(0.1f);
    EXPECT_EQ(device.VoiceCount(), 1);
    source->Stop();
    EXPECT_EQ(device.VoiceCount(), 0);

    // A one-shot alone keeps the source playing for its length.
    source->PlayOneShot(AudioClip::Create("click", 800, 1, 8000));
    EXPECT_TRUE(source->isPlaying());
    Step(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioClipsAndSources, DisabledSourceDoesNotPlayAndDisablingStopsIt) {
    AudioSource* source = Source();
    source->SetClip(AudioClip::Create("one-second", 8000, 1, 8000));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on a disabled source does nothing but log a warning, the only one in this test.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

} // namespace
