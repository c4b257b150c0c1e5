/*
 * Checks that settings are stored, announced and kept over a restart, and that the Haptic setting
 * switches the pulses on and off. StartGame launches the haptic, setting and data managers through
 * the installer on a private preferences folder; the tests then change settings through the
 * setting manager and read the effect from the static counters and the switch of HapticFeedback.
 * As those are not tied to one manager, tests that compare totals reset the counts first. The last
 * test drives the same settings by keyboard through SettingSystemTest.
 */
#include "HeadlessFixture.h"

#include "engine/input/Keyboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/haptics/HapticManager.h"
#include "game/framework/haptics/HapticProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/settings/SettingManager.h"
#include "game/framework/settings/SettingSystemTest.h"
#include "services/haptics/HapticFeedback.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using engine::LogLevel;
using services::HapticFeedback;
using services::HapticPulse;

class SettingsAndHaptics : public testing_support::HeadlessFixture {
  protected:
    // The current directory is saved before it is replaced. The new folder is emptied first,
    // because a document left by an earlier run would replace the defaults that the tests expect.
    SettingsAndHaptics() : savedPrefs(engine::PlayerPrefs::Directory()) {
        prefs = std::filesystem::temp_directory_path() /
                ("stackserve-settings-" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(prefs);
        engine::PlayerPrefs::SetDirectory(prefs);
    }
    // Puts the old directory back before deleting the folder, so the preferences do not stay on a
    // removed path.
    ~SettingsAndHaptics() override {
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(prefs);
    }

    // The provider is a parameter so that a test can ask for one the factory cannot make. The
    // steps give the managers time to initialize and register; Settings and Haptics may be used
    // only after that.
    void StartGame(HapticProviderEnums haptics = HapticProviderEnums::TapticHapticProvider) {
        GameInstallerConfig config;
        config.Managers = {ManagerEnums::HapticManager, ManagerEnums::SettingManager,
                           ManagerEnums::DataManager};
        config.Customizer.HapticProvider = haptics;
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        Steps(5);
    }
    bool Registered(ManagerEnums manager) const {
        return GameInstaller::Instance()->ManagerDictionary.ContainsKey(manager);
    }
    SettingManager& Settings() { return *GameInstaller::Instance()->SystemLocator().SettingManager(); }
    // Dereferences what the locator returns, so call it only when the haptic manager was
    // registered.
    HapticManager& Haptics() { return *GameInstaller::Instance()->SystemLocator().HapticManager(); }
    float Number(SettingType type) {
        // Starts at -1, a value that differs from the default 1, so a read that writes nothing is
        // noticed.
        float value = -1.0f;
        Settings().GetSetting(type, value);
        return value;
    }
    // Eight calls, one for each kind of pulse. The switch test expects a total of exactly 8, so a
    // call added here changes that number too.
    void AllPulses() {
        Haptics().Light();
        Haptics().Medium();
        Haptics().Heavy();
        Haptics().Success();
        Haptics().Failure();
        Haptics().Warning();
        Haptics().ContinuousHaptic(1.0f, 1.0f, 0.5f);
        Haptics().CustomHaptic({});
    }

    std::filesystem::path savedPrefs, prefs;
};

TEST_F(SettingsAndHaptics, NewDocumentReadsOneAndEmptyTextAndPulsesAreFelt) {
    StartGame();
    ASSERT_TRUE(Registered(ManagerEnums::HapticManager));
    for (SettingType type : {SettingType::Sound, SettingType::Haptic, SettingType::Music}) {
        // A new document has no stored settings: numbers read as 1, which means on, and text reads
        // as empty even though the variable held "x".
        EXPECT_EQ(Number(type), 1.0f);
        std::string text = "x";
        Settings().GetSetting(type, text);
        EXPECT_EQ(text, "");
    }
    // Neither number nor text settings hold an int, so the variable is overwritten with 0 and does
    // not keep its 7.
    int other = 7;
    Settings().GetSetting(SettingType::Sound, other);
    EXPECT_EQ(other, 0);

    EXPECT_TRUE(HapticFeedback::HapticsActive());
    Haptics().Light();
    EXPECT_EQ(HapticFeedback::Count(HapticPulse::LightImpact), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Haptic: light impact"));
    Haptics().CustomHaptic({});
    EXPECT_EQ(HapticFeedback::Count(HapticPulse::Selection), 1u);
    // Zero strength and duration still count as one vibration.
    Haptics().ContinuousHaptic(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(HapticFeedback::Count(HapticPulse::Vibration), 1u);
}

TEST_F(SettingsAndHaptics, EachCallPlaysItsOwnPulse) {
    StartGame();
    struct Row {
        const char* call;
        std::function<void(HapticManager&)> play;
        HapticPulse pulse;
    };
    const Row rows[] = {
        {"Success", [](HapticManager& h) { h.Success(); }, HapticPulse::Success},
        {"Failure", [](HapticManager& h) { h.Failure(); }, HapticPulse::Failure},
        {"Warning", [](HapticManager& h) { h.Warning(); }, HapticPulse::Warning},
        {"Light", [](HapticManager& h) { h.Light(); }, HapticPulse::LightImpact},
        {"Medium", [](HapticManager& h) { h.Medium(); }, HapticPulse::MediumImpact},
        {"Heavy", [](HapticManager& h) { h.Heavy(); }, HapticPulse::HeavyImpact},
        {"CustomHaptic", [](HapticManager& h) { h.CustomHaptic({}); }, HapticPulse::Selection},
        {"ContinuousHaptic", [](HapticManager& h) { h.ContinuousHaptic(1.0f, 1.0f, 1.0f); },
         HapticPulse::Vibration},
    };
    for (const Row& row : rows) {
        HapticFeedback::ResetCounts();
        row.play(Haptics());
        // Both counts are needed: the total rules out an extra pulse, and the count by kind rules
        // out a wrong one.
        EXPECT_EQ(HapticFeedback::TotalCount(), 1u) << row.call;
        EXPECT_EQ(HapticFeedback::Count(row.pulse), 1u) << row.call;
    }
}

TEST_F(SettingsAndHaptics, HapticSettingSwitchesEveryPulse) {
    StartGame();
    struct Row {
        float haptic;
        bool felt;
    };
    // A value above zero means on, with no rounding: 0.2 is felt, while 0 and -0.5 are not. The
    // switch must follow at once, without a frame in between.
    for (Row row : {Row{0.0f, false}, Row{1.0f, true}, Row{0.2f, true}, Row{-0.5f, false}}) {
        Settings().SetSetting(SettingType::Haptic, row.haptic);
        EXPECT_EQ(HapticFeedback::HapticsActive(), row.felt) << row.haptic;
        HapticFeedback::ResetCounts();
        AllPulses();
        EXPECT_EQ(HapticFeedback::TotalCount(), row.felt ? 8u : 0u) << row.haptic;
    }
}

TEST_F(SettingsAndHaptics, SoundAndMusicChangesLeaveTheSwitchAlone) {
    StartGame();
    // Tried in both states: Sound and Music must not turn the switch on when it is off, nor off
    // when it is on.
    Settings().SetSetting(SettingType::Haptic, 0.0f);
    Settings().SetSetting(SettingType::Sound, 1.0f);
    Settings().SetSetting(SettingType::Music, 0.7f);
    EXPECT_FALSE(HapticFeedback::HapticsActive());
    Settings().SetSetting(SettingType::Haptic, 1.0f);
    Settings().SetSetting(SettingType::Sound, 0.0f);
    EXPECT_TRUE(HapticFeedback::HapticsActive());
}

TEST_F(SettingsAndHaptics, SettingStoresInTheDocumentAndAlwaysNotifies) {
    StartGame();
    std::vector<SettingType> changes;
    Settings().OnSettingChanged.Add([&](SettingType type) { changes.push_back(type); });
    Settings().SetSetting(SettingType::Haptic, 0.0f);
    // The same value again. It still has to notify, which is why Haptic appears twice in the list
    // below.
    Settings().SetSetting(SettingType::Haptic, 0.0f);
    Settings().SetSetting(SettingType::Music, std::string("loud"));
    EXPECT_EQ(changes,
              (std::vector<SettingType>{SettingType::Haptic, SettingType::Haptic, SettingType::Music}));
    EXPECT_EQ(Number(SettingType::Haptic), 0.0f);
    EXPECT_EQ(Number(SettingType::Music), 1.0f) << "number and text of one type are independent";

    DataManager& data = *GameInstaller::Instance()->SystemLocator().DataManager();
    // Only Music was given a text, so the map has one entry; the numbers live in a map of their
    // own.
    const auto* texts = data.GetData<SettingStringMap>(GameDataType::SettingsString);
    ASSERT_EQ(texts->size(), 1u);
    EXPECT_EQ(texts->at(SettingType::Music), "loud");
    EXPECT_EQ(data.GetData<SettingFloatMap>(GameDataType::SettingsFloat)->at(SettingType::Haptic), 0.0f);
}

TEST_F(SettingsAndHaptics, UnsavedSettingIsGoneAfterARestartAndSavedOneStays) {
    StartGame();
    Settings().SetSetting(SettingType::Sound, 0.0f);

    auto restart = [this] {
        // The old application has to be gone before the next one is made. The directory is set to
        // the same folder again, so the new run finds what was saved and nothing else, and the new
        // application needs the backend attached anew.
        app.reset();
        engine::PlayerPrefs::SetDirectory(prefs);
        app = std::make_unique<engine::Application>(&clock);
        app->SetBackend(&backend);
        StartGame();
    };
    restart();
    // The change to 0 was not saved, so the setting is back at the default 1.
    EXPECT_EQ(Number(SettingType::Sound), 1.0f);

    Settings().SetSetting(SettingType::Haptic, 0.0f);
    // Writes the document explicitly; setting a value does not do that by itself.
    GameInstaller::Instance()->SystemLocator().DataManager()->SaveData();
    restart();
    EXPECT_EQ(Number(SettingType::Haptic), 0.0f);
    EXPECT_FALSE(HapticFeedback::HapticsActive()) << "the switch starts from the stored setting";
}

TEST_F(SettingsAndHaptics, ProviderWithoutPrototypeHoldsTheManagerBack) {
    EXPECT_EQ(HapticProviderFactory::Create(HapticProviderEnums::NiceHapticProvider), nullptr);
    // One manager that cannot start does not hold up the others: settings register, haptics do
    // not, and the error names the provider.
    StartGame(HapticProviderEnums::NiceHapticProvider);
    EXPECT_TRUE(Registered(ManagerEnums::SettingManager));
    EXPECT_FALSE(Registered(ManagerEnums::HapticManager));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "NiceHapticProvider"));
}

TEST_F(SettingsAndHaptics, TestComponentTogglesWithItsKeysAndLogsChanges) {
    StartGame();
    // Lies between off and on to show how the key toggles: the first Q gives 1, the second 0.
    // Flipping by 1 - value would stay at 0.5.
    Settings().SetSetting(SettingType::Sound, 0.5f);
    engine::GameObject::Create("SettingSystemTest")->AddComponent<SettingSystemTest>();
    // The component needs this frame to start; it logs the current settings then and can react to
    // keys afterwards.
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setting: Sound 0.5"));

    engine::Keyboard::Instance().InjectKeyDown(engine::Key::Q);
    Step();
    EXPECT_EQ(Number(SettingType::Sound), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setting Changed Sound 1"));
    engine::Keyboard::Instance().InjectKeyDown(engine::Key::Q);
    Step();
    EXPECT_EQ(Number(SettingType::Sound), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setting Changed Sound 0"));

    engine::Keyboard::Instance().InjectKeyDown(engine::Key::W);
    Step();
    // Music was not set before, so it goes from its default 1 to 0.
    EXPECT_EQ(Number(SettingType::Music), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Setting Changed Music 0"));

    // Comparing the number of entries shows that the change adds no line of any level.
    size_t before = log.Entries().size();
    Settings().SetSetting(SettingType::Haptic, 0.0f);
    EXPECT_EQ(log.Entries().size(), before) << "Haptic changes are not logged";
}
