/*
 * Runs the audio manager and its basic provider against real clips in a private resource root and
 * checks which source plays what, at which volume and pitch, and when it comes back. A test writes
 * container files first, since they are loaded during start-up, then starts the installer and
 * plays entries by name through the manager. The provider is inspected directly for its playing
 * and free sources. Time passes through stepped frames, and a coroutine returns a finished source
 * to the free list.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Keyboard.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/audio/AudioProviderFactory.h"
#include "game/framework/audio/AudioSystemTest.h"
#include "game/framework/audio/BasicAudioProvider.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/routines/CoroutineController.h"
#include "game/framework/settings/SettingManager.h"
#include "support/HeadlessFixture.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::AudioSource;
using engine::LogLevel;

// Beep: 0.25 s sound; Chirp the same at pitch 0.75. Tune: 1.5 s music that does not loop. Loop: the same,
// looping.
constexpr const char* TestContainer = R"({"AudioDataList": [
    {"Id": "Beep", "Clip": "Sounds/ExampleSound"},
    {"Id": "Chirp", "Clip": "Sounds/ExampleSound", "Pitch": 0.75},
    {"Id": "Tune", "Clip": "Sounds/ExampleMusic", "IsMusic": true, "IsLoop": false},
    {"Id": "Loop", "Clip": "Sounds/ExampleMusic", "IsMusic": true, "IsLoop": true, "Pitch": 1.5},
    {"Id": "ExampleSound", "Clip": "Sounds/ExampleSound"},
    {"Id": "ExampleMusic", "Clip": "Sounds/ExampleMusic", "IsMusic": true, "IsLoop": true}
]})";

// Owns the temporary resource root and the preferences below it, and keeps pointers to the running
// managers for the tests that use StartReady.
class Audio : public testing_support::HeadlessFixture {
  protected:
    // The new root receives the two clips but no container files, so a test sees exactly the
    // entries it writes itself. Both old paths are saved before anything is redirected, and the
    // clips are copied out of the saved root.
    Audio() : savedRoot(engine::Resources::Root()), savedPrefs(engine::PlayerPrefs::Directory()) {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        root = std::filesystem::temp_directory_path() / ("stackserve-audio-" + name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Sounds");
        std::filesystem::create_directories(root / "AudioContainer");
        for (const char* wav : {"ExampleSound.wav", "ExampleMusic.wav"}) {
            std::filesystem::copy_file(savedRoot / "Sounds" / wav, root / "Sounds" / wav);
        }
        engine::Resources::SetRoot(root);
        engine::PlayerPrefs::SetDirectory(root / "prefs");
        // A fixed seed makes any random choice repeat from run to run.
        engine::Random::InitState(7);
    }
    ~Audio() override {
        // The application is torn down while the temporary root and preferences are still in
        // force; the old paths come back afterwards and the files go last.
        app.reset();
        engine::Resources::SetRoot(savedRoot);
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(root);
    }

    // Has to be called before start-up. The file name is free, and entries from several files end
    // up in one set, which is why an Id may not occur in two of them.
    void WriteContainer(const std::string& file, const std::string& json) {
        std::ofstream(root / "AudioContainer" / file) << json;
    }

    // The default list holds the settings manager, on which the audio manager waits, and the data
    // manager. Five frames are enough for these to register; tests that expect a start-up to hang
    // step further themselves.
    void Start(std::vector<ManagerEnums> managers = {ManagerEnums::DataManager, ManagerEnums::SettingManager,
                                                     ManagerEnums::AudioManager}) {
        GameInstallerConfig config;
        config.Managers = std::move(managers);
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        Steps(5);
    }
    bool Registered() const {
        return GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::AudioManager);
    }

    // Starts with the test container and gives the manager and its provider.
    void StartReady() {
        WriteContainer("Test.json", TestContainer);
        Start();
        ASSERT_TRUE(Registered());
        audio = GameInstaller::Instance()->SystemLocator().AudioManager();
        settings = GameInstaller::Instance()->SystemLocator().SettingManager();
        // The cast gives access to the source lists, which the tests read through the concrete
        // provider type.
        provider = dynamic_cast<BasicAudioProvider*>(audio->AudioProvider());
        ASSERT_NE(provider, nullptr);
    }

    // Counts each source ever created, playing or free, because all of them hang below one parent
    // object. Without that parent the answer is 0.
    size_t SourceCount() const {
        engine::GameObject* parent = app->scene().Find("AudioSourceParent");
        return parent ? parent->transform().children().size() : 0;
    }
    // Assumes 60 frames a second. The two extra frames make up for rounding down and let the
    // recycle routine finish: 0.25 s gives 15 + 2 = 17 frames.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds * 60.0f) + 2); }

    std::filesystem::path savedRoot;
    std::filesystem::path savedPrefs;
    std::filesystem::path root;
    // Borrowed from the running application and null until StartReady has filled them in.
    AudioManager* audio = nullptr;
    SettingManager* settings = nullptr;
    BasicAudioProvider* provider = nullptr;
};

TEST_F(Audio, UnknownNameLogsAndTakesNoSource) {
    StartReady();
    audio->PlaySound("Nope");
    audio->PlayMusic("Missing");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioData not found: Nope"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioData not found: Missing"));
    // The name is looked up before a source is taken, so a miss must not leave an unused source
    // behind.
    EXPECT_EQ(SourceCount(), 0u);
    EXPECT_TRUE(provider->PlayingSoundSources().empty());
    EXPECT_EQ(provider->PlayingMusicSource(), nullptr);
}

TEST_F(Audio, TwoSoundsInOneFrameUseTwoSourcesThatReturnInOrder) {
    StartReady();
    audio->PlaySound("Beep");
    audio->PlaySound("Beep");
    ASSERT_EQ(provider->PlayingSoundSources().size(), 2u);
    AudioSource* first = provider->PlayingSoundSources()[0].second;
    AudioSource* second = provider->PlayingSoundSources()[1].second;
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->isPlaying() && second->isPlaying());
    EXPECT_FALSE(first->loop());

    StepSeconds(0.25f);
    EXPECT_TRUE(provider->PlayingSoundSources().empty());
    // Sources come back in the order in which they were started, and the oldest free one is taken
    // first, as the next sound shows.
    EXPECT_EQ(provider->FreeAudioSources(), (std::vector<AudioSource*>{first, second}));

    audio->PlaySound("Beep");
    EXPECT_EQ(provider->PlayingSoundSources()[0].second, first);
    EXPECT_EQ(SourceCount(), 2u);
    // Two sounds of one name started in one frame each need their own recycle routine, and that
    // must not lead to an error about their keys.
    EXPECT_FALSE(log.ContainsPart(LogLevel::Error, "RecycleRoutine"));
}

TEST_F(Audio, SoundPlaysAtItsPitchAndIsRecycledUnderItsOwnKey) {
    StartReady();
    audio->PlaySound("Chirp");
    ASSERT_EQ(provider->PlayingSoundSources().size(), 1u);
    AudioSource* source = provider->PlayingSoundSources()[0].second;
    EXPECT_FLOAT_EQ(source->pitch(), 0.75f);
    std::vector<std::string> keys = CoroutineController::RoutineKeys();
    ASSERT_EQ(keys.size(), 1u);
    // A sound's key is made of the name, a number and up to four more digits, so that several
    // sounds of one name can be pending at once. A music key, by contrast, ends with the plain
    // name.
    EXPECT_TRUE(std::regex_match(keys[0], std::regex(R"(RecycleRoutine_-Chirp-[0-9.E+-]+-[0-9]{1,4})")))
        << keys[0];

    // At pitch 0.75 the clip of 0.25 s lasts about 0.33 s, so half a second covers it.
    StepSeconds(0.5f);
    EXPECT_TRUE(CoroutineController::RoutineKeys().empty());
    audio->PlaySound("Beep");
    ASSERT_EQ(provider->PlayingSoundSources()[0].second, source);
    // The source last played at 0.75. Beep sets no pitch, so the default of 1 has to be written
    // again and not left over from Chirp.
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
}

TEST_F(Audio, SettingsDriveTheVolumesOfSoundsAndMusicSeparately) {
    StartReady();
    audio->PlayMusic("Loop");
    audio->PlaySound("Beep");
    audio->PlaySound("Beep");
    AudioSource* music = provider->PlayingMusicSource();

    // Two sounds are playing, and the change must reach both of them at once while the music keeps
    // its volume.
    settings->SetSetting(SettingType::Sound, 0.0f);
    for (const auto& [name, source] : provider->PlayingSoundSources()) {
        EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    }
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);

    settings->SetSetting(SettingType::Music, 0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    EXPECT_FLOAT_EQ(provider->PlayingSoundSources()[0].second->volume(), 0.0f);

    // A setting also applies to whatever starts later, not just to sources that were playing when
    // it changed.
    audio->PlayMusic("Tune");
    EXPECT_FLOAT_EQ(provider->PlayingMusicSource()->volume(), 0.5f);
    audio->PlaySound("Beep");
    EXPECT_FLOAT_EQ(provider->PlayingSoundSources().back().second->volume(), 0.0f);
}

TEST_F(Audio, VolumesStartFromTheStoredSettings) {
    WriteContainer("Test.json", TestContainer);
    GameInstallerConfig config;
    // Without the audio manager in the list, the provider made below is the only one and has to
    // fetch its volumes itself.
    config.Managers = {ManagerEnums::DataManager, ManagerEnums::SettingManager};
    engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    Steps(5);
    // Changed before the provider exists, so the provider cannot learn of it from a change notice
    // and must read the stored value when it initialises.
    GameInstaller::Instance()->SystemLocator().SettingManager()->SetSetting(SettingType::Music, 0.25f);

    auto created = AudioProviderFactory::Create(AudioProviderEnums::BasicAudioProvider);
    created->Initialize({});
    created->PlayMusic("Tune");
    created->PlaySound("Beep");
    auto* basic = static_cast<BasicAudioProvider*>(created.get());
    EXPECT_FLOAT_EQ(basic->PlayingMusicSource()->volume(), 0.25f);
    // The sound setting was not touched, so it still has its default of full volume.
    EXPECT_FLOAT_EQ(basic->PlayingSoundSources()[0].second->volume(), 1.0f);
    EXPECT_FLOAT_EQ(basic->PlayingMusicSource()->pitch(), 1.0f);
}

TEST_F(Audio, ReplayingThePlayingTrackChangesNothing) {
    StartReady();
    audio->PlayMusic("Loop");
    AudioSource* music = provider->PlayingMusicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->pitch(), 1.5f);
    // Lets the track advance, so that a restart could be told from no change: a restart would put
    // the time back to 0.
    Steps(20);
    const float played = music->time();
    EXPECT_GT(played, 0.0f);

    audio->PlayMusic("Loop");
    EXPECT_EQ(provider->PlayingMusicSource(), music);
    EXPECT_TRUE(music->isPlaying());
    // No frame has run since the value was taken, so the position must match exactly.
    EXPECT_FLOAT_EQ(music->time(), played);
    EXPECT_TRUE(provider->FreeAudioSources().empty());
}

TEST_F(Audio, SecondTrackStopsTheFirstAndReusesItsSource) {
    StartReady();
    audio->PlayMusic("Loop");
    AudioSource* first = provider->PlayingMusicSource();
    audio->PlayMusic("Tune");
    // The first track gives its source back before the second asks for one, so the same source is
    // handed out again and the total stays at 1.
    EXPECT_EQ(provider->PlayingMusicSource(), first);
    // Loop had left this flag set. It must be written anew for each track, or Tune would repeat
    // without end.
    EXPECT_FALSE(first->loop());
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(provider->FreeAudioSources().empty());
    EXPECT_EQ(SourceCount(), 1u);
}

TEST_F(Audio, OnlyATrackThatDoesNotLoopIsRecycledWhenItEnds) {
    StartReady();
    audio->PlayMusic("Loop");
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("RecycleRoutine_Loop"));
    // Longer than the clip of 1.5 s, which at pitch 1.5 takes only 1 s, so the track has wrapped
    // round and must still hold its source.
    StepSeconds(2.0f);
    EXPECT_NE(provider->PlayingMusicSource(), nullptr);

    audio->PlayMusic("Tune");
    AudioSource* tune = provider->PlayingMusicSource();
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("RecycleRoutine_Tune"));
    // Tune plays at pitch 1, so its 1.5 s end within the 92 frames stepped here.
    StepSeconds(1.5f);
    EXPECT_EQ(provider->PlayingMusicSource(), nullptr);
    EXPECT_EQ(provider->FreeAudioSources(), (std::vector<AudioSource*>{tune}));
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("RecycleRoutine_Tune"));

    // An ended track can be started again by its name.
    audio->PlayMusic("Tune");
    EXPECT_EQ(provider->PlayingMusicSource(), tune);
}

TEST_F(Audio, StoppingATrackFreesItsSourceOnce) {
    StartReady();
    audio->PlayMusic("Tune");
    AudioSource* tune = provider->PlayingMusicSource();
    audio->StopMusic();
    EXPECT_FALSE(tune->isPlaying());
    // The pending routine has to stop together with the track. Left running, it would fire after
    // 1.5 s and put the source on the free list a second time, which the wait of 2 s below would
    // reveal.
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("RecycleRoutine_Tune"));
    StepSeconds(2.0f);
    EXPECT_EQ(provider->FreeAudioSources(), (std::vector<AudioSource*>{tune}));
    // With no track playing, a stop changes nothing and adds no second entry.
    audio->StopMusic();
    EXPECT_EQ(provider->FreeAudioSources().size(), 1u);
}

TEST_F(Audio, PauseAndResumeTheCurrentTrackOrPlayWhenThereIsNone) {
    StartReady();
    // Nothing is playing yet, so resuming falls back to playing the named track.
    audio->ResumeMusic("Loop");
    AudioSource* music = provider->PlayingMusicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    // The name is ignored here; the pause applies to whatever track is current.
    audio->PauseMusic("anything");
    EXPECT_TRUE(music->isPaused());
    // A current track exists, so it is resumed and the name Tune has no effect. The loop flag
    // checked below confirms that Loop is still the one playing.
    audio->ResumeMusic("Tune");
    EXPECT_FALSE(music->isPaused());
    EXPECT_EQ(provider->PlayingMusicSource(), music);
    EXPECT_TRUE(music->loop());
}

TEST_F(Audio, KeyboardTestComponentPlaysTheExampleEntries) {
    StartReady();
    engine::GameObject::Create("AudioSystemTest")->AddComponent<AudioSystemTest>();
    // One frame for the component to start before it has to react to keys.
    Step();
    engine::Keyboard& keys = engine::Keyboard::Instance();
    // A plays the example sound and S the example music; further down D pauses, F resumes and G
    // stops the track.
    keys.InjectKeyDown(engine::Key::A);
    keys.InjectKeyDown(engine::Key::S);
    Step();
    ASSERT_EQ(provider->PlayingSoundSources().size(), 1u);
    EXPECT_EQ(provider->PlayingSoundSources()[0].first, "ExampleSound");
    AudioSource* music = provider->PlayingMusicSource();
    ASSERT_NE(music, nullptr);
    keys.InjectKeyDown(engine::Key::D);
    Step();
    EXPECT_TRUE(music->isPaused());
    keys.InjectKeyDown(engine::Key::F);
    Step();
    EXPECT_FALSE(music->isPaused());
    keys.InjectKeyDown(engine::Key::G);
    Step();
    EXPECT_EQ(provider->PlayingMusicSource(), nullptr);
}

TEST_F(Audio, WaitsForTheSettingManagerWhereverItIsListed) {
    WriteContainer("Test.json", TestContainer);
    // The audio manager stands first, before the managers it needs, so it has to wait for the
    // settings and not rely on the order of the list.
    Start({ManagerEnums::AudioManager, ManagerEnums::DataManager, ManagerEnums::SettingManager});
    EXPECT_TRUE(Registered());
    engine::GameObject* parent = app->scene().Find("AudioSourceParent");
    ASSERT_NE(parent, nullptr);
    // The parent of the sources must outlive a scene change, or music would be cut off with the
    // old scene.
    EXPECT_TRUE(parent->SurvivesSceneChange());
}

TEST_F(Audio, NeverReadyWithoutTheSettingManager) {
    WriteContainer("Test.json", TestContainer);
    Start({ManagerEnums::DataManager, ManagerEnums::AudioManager});
    // With the five frames of Start that makes 65, against the five in which a complete list is
    // ready.
    Steps(60);
    EXPECT_FALSE(Registered());
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "All Managers are ready!"));
}

TEST_F(Audio, RepeatedIdIsReportedAndHoldsStartUp) {
    WriteContainer("A.json", R"({"AudioDataList": [{"Id": "Beep", "Clip": "Sounds/ExampleSound"}]})");
    // The repeat sits in another file than the first Beep, so Ids are compared across files. The
    // second entry has no Id, and both problems must be reported in one start.
    WriteContainer("B.json",
                   R"({"AudioDataList": [{"Id": "Beep", "Clip": "Sounds/ExampleSound"}, {"Clip": "x"}]})");
    Start();
    Steps(30);
    EXPECT_FALSE(Registered());
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "AudioData Id used twice: Beep"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "AudioData without an Id"));
}

TEST_F(Audio, EntryWithoutAClipIsReportedAndPlaysNothing) {
    // One entry leaves the Clip out and the other sets it to null. Each gives one error, and
    // unlike a repeated Id neither keeps the manager from registering.
    WriteContainer("A.json", R"({"AudioDataList": [{"Id": "Beep", "Clip": "Sounds/ExampleSound"},
                                                  {"Id": "Silent"}, {"Id": "Empty", "Clip": null}]})");
    Start();
    EXPECT_TRUE(Registered());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "AudioData \"Silent\" has no Clip"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "AudioData \"Empty\" has no Clip"));
    // Cleared so that the count below covers the playing alone. The Silent entry is known but has
    // no clip, so asking for it is quietly ignored and does not raise the error for an unknown
    // name.
    log.Clear();
    GameInstaller::Instance()->SystemLocator().AudioManager()->PlaySound("Silent");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(AudioProviderFactoryTest, NothingForAValueWithoutPrototype) {
    // The cast gives a value for which no provider is set up, and the factory answers with null
    // instead of throwing.
    EXPECT_EQ(AudioProviderFactory::Create(static_cast<AudioProviderEnums>(1)), nullptr);
}

} // namespace
