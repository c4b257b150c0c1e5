// One bad scalar in the saved document (a level number out of range, a setting that is not a
// number, a tutorial state that is none) is read as a fresh document has it, with one
// warning naming it; the rest of the document is kept.
#include "HeadlessFixture.h"
#include "MainGame.h"

#include "game/framework/data/GameData.h"
#include "game/framework/utilities/JsonHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using engine::LogLevel;

// The part that each test document shares, so a lost document would show as missing coins. It has
// no braces or leading comma; the caller adds them. The amount is stored as text and compared as
// text.
constexpr const char* Coins =
    R"("ExchangeData":{"Coin":{"Type":"System.Single, mscorlib, Version=4.0.0.0, Culture=neutral, )"
    R"(PublicKeyToken=b77a5c561934e089","value":"250.0"}})";

using SavedScalars = testing_support::HeadlessFixture;

TEST_F(SavedScalars, ABadScalarFallsBackAloneWithOneWarningNamingIt) {
    // One document fragment, the field its warning must name, and the check on the result.
    struct Row {
        std::string stored; // the State, SettingFloat, SettingString or TutorialData member
        const char* field;  // named in the warning; null: read without a word
        std::function<void(const GameData&)> check;
    };
    // Builds a check for the expected level. The ASSERT guards the dereference after it, and it
    // leaves only this lambda, so the remaining checks of the row still run.
    auto level = [](std::optional<std::uint64_t> want) {
        return [want](const GameData& d) {
            auto it = d.State.find("CurrentLevel");
            ASSERT_NE(it, d.State.end());
            EXPECT_EQ(it->second, want.value());
        };
    };
    // The lookup throws when the entry is missing, so a dropped counter fails the test just as a
    // wrong one does.
    auto iap = [](std::uint64_t want) {
        return [want](const GameData& d) { EXPECT_EQ(d.State.at("IAPCounter"), want); };
    };
    auto firstTouch = [](TutorialState want) {
        return [want](const GameData& d) { EXPECT_EQ(d.TutorialData.at(TutorialType::FirstTouch), want); };
    };
    // The level rows sit on both sides of the limit: 2147483646 is the last one accepted,
    // 2147483647 the first refused. Zero, negatives, fractions, text and null also give level 1.
    // The purchase counter has no such limit and takes the full unsigned 64-bit range, but a
    // negative or quoted one gives 0. A tutorial state must be a known number: 2 is Completed,
    // while 3, -1 and the name itself fall back to Waiting.
    const Row rows[] = {
        {R"("State":{"CurrentLevel":5})", nullptr, level(5)},
        {R"("State":{"CurrentLevel":2147483646})", nullptr, level(2147483646)},
        // Completing level 2^31 - 1 would overflow the 32-bit index it is played as.
        {R"("State":{"CurrentLevel":2147483647})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":2147483648})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":1099511627776})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":18446744073709551615})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":0})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":-5})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":3.5})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":"7"})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":null})", "State.CurrentLevel", level(1)},
        {R"("State":{"CurrentLevel":3,"IAPCounter":-1})", "State.IAPCounter", iap(0)},
        {R"("State":{"IAPCounter":"2"})", "State.IAPCounter", iap(0)},
        {R"("State":{"IAPCounter":18446744073709551615})", nullptr, iap(18446744073709551615u)},
        {R"("SettingFloat":{"Sound":"loud","Music":0.5})", "SettingFloat.Sound",
         [](const GameData& d) {
             // A bad setting is left out of the map instead of being stored with a made-up value;
             // its neighbour is kept.
             EXPECT_FALSE(d.SettingFloat.count(SettingType::Sound));
             EXPECT_EQ(d.SettingFloat.at(SettingType::Music), 0.5f);
         }},
        {R"("SettingString":{"Music":5,"Sound":"on"})", "SettingString.Music",
         [](const GameData& d) {
             EXPECT_FALSE(d.SettingString.count(SettingType::Music));
             EXPECT_EQ(d.SettingString.at(SettingType::Sound), "on");
         }},
        {R"("TutorialData":{"FirstTouch":"Completed"})", "TutorialData.FirstTouch",
         firstTouch(TutorialState::Waiting)},
        {R"("TutorialData":{"FirstTouch":3})", "TutorialData.FirstTouch", firstTouch(TutorialState::Waiting)},
        {R"("TutorialData":{"FirstTouch":-1})", "TutorialData.FirstTouch",
         firstTouch(TutorialState::Waiting)},
        {R"("TutorialData":{"FirstTouch":2})", nullptr, firstTouch(TutorialState::Completed)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        // The counts below are per row, so warnings from earlier rows have to go.
        log.Clear();
        // Joins the fragment and the coins into one object, for example
        // {"State":{"CurrentLevel":0},"ExchangeData":{...}}.
        GameData data = JsonHelper::FromJson<GameData>("{" + row.stored + "," + Coins + "}");
        row.check(data);
        EXPECT_EQ(data.ExchangeData.at("Coin").value, "250.0") << "the rest of the document is kept";
        if (row.field) {
            ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
            // The colon after the field name belongs to the match, so a warning about a longer
            // name with the same beginning does not pass.
            EXPECT_NE(log.Entries().back().message.find(std::string("game data, ") + row.field + ": "),
                      std::string::npos)
                << log.Entries().back().message;
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        }
    }
}

using SavedLevel = testing_support::MainGame;

// 2^40 started "Level 0" and 2^31 "Level -2147483648"; before that, any bad field cost the
// player the whole document.
TEST_F(SavedLevel, ALevelOutOfRangeStartsLevelOneAndKeepsTheCoins) {
    // Stores 2^40 as the level, which is a valid 64-bit number but far beyond a 32-bit level
    // index.
    engine::PlayerPrefs::SetString("PlayerPrefsData.key",
                                   std::string(R"({"State":{"CurrentLevel":1099511627776},)") + Coins + "}");
    // The document must be on disk before the directory is set again, since the launch is to start
    // from the stored file.
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::SetDirectory(prefs);
    Launch();
    // Runs the game's clock on until the start button can be found.
    StepMs(3200);
    EXPECT_TRUE(ButtonPoint("Start Level 1"));
    int dataWarnings = 0;
    for (const auto& entry : log.Entries()) {
        // Adds 1 for each warning that begins with the game data prefix, so warnings from other
        // parts do not disturb the count.
        dataWarnings += entry.level == LogLevel::Warning && entry.message.starts_with("game data");
    }
    EXPECT_EQ(dataWarnings, 1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning,
                                 "game data, State.CurrentLevel: 1099511627776 is not a level number"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The document was read with one field replaced, so it must not have been set aside as
    // unreadable.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PlayerPrefsData.key.unreadable"));

    // Starting the level causes a save. The directory is then set again so that the check reads
    // the stored text: it must hold the corrected level 1 and the untouched coins.
    TapButton("Start Level 1");
    engine::PlayerPrefs::SetDirectory(prefs);
    const std::string saved = engine::PlayerPrefs::GetString("PlayerPrefsData.key");
    EXPECT_NE(saved.find(R"("CurrentLevel":1)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("value":"250.0")"), std::string::npos) << saved;
}

} // namespace
