// Every manager treats a call made before it is ready alike: one warning naming the manager
// and the call, nothing done, and an empty or default result.
#include "HeadlessFixture.h"

#include "game/framework/analytics/AnalyticEvents.h"
#include "game/framework/analytics/AnalyticsManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/haptics/HapticManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/remoteconfig/RemoteConfigManager.h"
#include "game/framework/settings/SettingManager.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// One manager and what it must log. The name serves as the prefix of the expected warnings and as
// the test name, so it has to match the logged name and be a valid, unique identifier.
struct Row {
    const char* manager;
    // Makes the calls on a manager that was never initialised.
    std::function<void()> calls;
    // One entry for each call that warns, in call order. A method called twice is listed twice,
    // also when the two calls use different overloads.
    std::vector<std::string> called;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.manager;
}

// The table is a local static, so it is built on first use and the returned reference stays valid
// for the rest of the run.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"DataManager",
         [] {
             // The manager is a plain local object that no installer has started, which is what
             // keeps it from being ready.
             DataManager data;
             EXPECT_EQ(data.GetData<StateMap>(GameDataType::State), nullptr);
             EXPECT_EQ(data.GetData(GameDataType::State).value, nullptr);
             data.SetData(GameDataType::State, StateMap{});
             data.SaveData();
         },
         {"GetData", "GetData", "SetData", "SaveData"}},
        {"EventManager",
         [] {
             EventManager events;
             int calls = 0;
             // The counter would show a handler that was stored and then run by the trigger below;
             // it has to stay at zero.
             events.Subscribe<Events::OnGameStart>(engine::Delegate<void()>([&calls] { ++calls; }));
             events.Unsubscribe<Events::OnGameStart>(engine::Delegate<void()>());
             events.Trigger(Events::OnGameStart{});
             EXPECT_EQ(calls, 0);
         },
         {"Subscribe", "Unsubscribe", "Trigger"}},
        {"PoolManager",
         [] {
             PoolManager pool;
             // The null result is asserted here, and null is also what the next call hands back,
             // so returning an object must cope with it before start-up.
             EXPECT_EQ(pool.Instantiate<engine::Transform>("Money"), nullptr);
             pool.Destroy("Money", nullptr);
             pool.DestroyAll();
             pool.DestroyAll(PoolTags::Level);
         },
         {"Instantiate", "Destroy", "DestroyAll", "DestroyAll"}},
        {"InputManager",
         [] {
             InputManager input;
             input.Open();
             input.Close();
         },
         {"Open", "Close"}},
        {"SettingManager",
         [] {
             SettingManager settings;
             int changes = 0;
             // Adding a listener is not a guarded call: it logs nothing and so has no entry in the
             // list of names.
             settings.OnSettingChanged += [&changes](SettingType) { ++changes; };
             // Starts at a value other than the default, so the check for 0 proves that the call
             // resets its output and does not leave it untouched.
             float sound = 5.0f;
             settings.GetSetting(SettingType::Sound, sound);
             EXPECT_EQ(sound, 0.0f);
             settings.SetSetting(SettingType::Sound, 1.0f);
             // The float and the text overload warn under the same name, hence two equal entries.
             settings.SetSetting(SettingType::Sound, std::string("on"));
             EXPECT_EQ(changes, 0);
         },
         {"GetSetting", "SetSetting", "SetSetting"}},
        {"HapticManager",
         [] {
             HapticManager haptics;
             haptics.Success();
             haptics.Failure();
             haptics.Heavy();
             haptics.Light();
             haptics.Medium();
             haptics.Warning();
             haptics.ContinuousHaptic(1.0f, 1.0f, 1.0f);
             haptics.CustomHaptic({});
         },
         {"Success", "Failure", "Heavy", "Light", "Medium", "Warning", "ContinuousHaptic", "CustomHaptic"}},
        {"AnalyticsManager",
         [] {
             AnalyticsManager analytics;
             analytics.SendEvent(AnalyticEvents::Level_Started(1));
         },
         {"SendEvent"}},
        {"AudioManager",
         [] {
             AudioManager audio;
             audio.PlaySound("Beep");
             audio.PlayMusic("Tune");
             audio.PauseMusic("Tune");
             audio.ResumeMusic("Tune");
             audio.StopMusic();
             audio.SetMusicVolume(0.5f);
             audio.SetSoundVolume(0.5f);
         },
         {"PlaySound", "PlayMusic", "PauseMusic", "ResumeMusic", "StopMusic", "SetMusicVolume",
          "SetSoundVolume"}},
        {"RemoteConfigManager",
         [] {
             RemoteConfigManager config;
             // The getters return the caller's fallback. The fallbacks are chosen to differ from
             // 0, false and empty text, so a getter that returned its type's default would fail.
             EXPECT_EQ(config.GetInt(RemoteConfigTypes::StartLoopLevelIndex, 3), 3);
             EXPECT_EQ(config.GetString(RemoteConfigTypes::BaseUICanvasName, "Canvas"), "Canvas");
             EXPECT_TRUE(config.GetBool(RemoteConfigTypes::ActiveLevelNames, true));
             EXPECT_EQ(config.GetFloat(RemoteConfigTypes::StartLoopLevelIndex, 0.5f), 0.5f);
             EXPECT_EQ(config.GetObject<int>(RemoteConfigTypes::ActiveLevelNames, 9), 9);
         },
         {"GetInt", "GetString", "GetBool", "GetFloat", "GetObject"}},
    };
    return rows;
}

class ManagersBeforeReady : public testing_support::HeadlessFixture,
                            public ::testing::WithParamInterface<Row> {};

TEST_P(ManagersBeforeReady, CallWarnsNamingTheManagerAndDoesNothing) {
    const Row& row = GetParam();
    // Runs the row's calls; the log is read only afterwards.
    EXPECT_NO_THROW(row.calls());
    std::vector<std::string> warnings;
    for (const auto& entry : log.Entries()) {
        // An early call is a warning at most, so an error entry fails the row and shows its
        // message.
        EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
        if (entry.level == LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    }
    std::vector<std::string> expected;
    for (const std::string& call : row.called) {
        // For the first row this builds "DataManager.GetData was called before the manager is
        // ready; nothing was done".
        expected.push_back(std::string(row.manager) + "." + call +
                           " was called before the manager is ready; nothing was done");
    }
    // Comparing whole lists checks number, order and wording at once. An extra warning from
    // anywhere in the run fails as well as a lacking one.
    EXPECT_EQ(warnings, expected);
}

INSTANTIATE_TEST_SUITE_P(Managers, ManagersBeforeReady, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& row) {
                             // Replaces the default numeric suffix, so a failing row is named by
                             // its manager.
                             return std::string(row.param.manager);
                         });

} // namespace
