// The game-data document: its exact JSON text, the reading rules, live parts, the dirty
// set and the name maps.
#include "game/framework/data/GameData.h"
#include "game/framework/data/GameDataJson.h"
#include "game/framework/data/PlayFabDataBatcher.h"
#include "game/framework/utilities/DateTime.h"
#include "game/framework/utilities/Exceptions.h"
#include "game/framework/utilities/JsonHelper.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A bare member without outer braces, so it can be joined into the document below. Text fields
// start as null and counters as 0; the member order matters because whole texts are compared.
const std::string FreshProfile = R"("ProfileSummaryData":{"username":null,"country":null,"avatarUrl":null,)"
                                 R"("rank":0,"level":0,"firstTryWins":0,"totalPoints":0,"sevenLetterWord":0,)"
                                 R"("sixLetterWord":0,"fiveLetterWord":0})";

// Built from FreshProfile during static initialisation, which runs from top to bottom within a
// source file, so FreshProfile has to stay above it.
const std::string FreshText =
    R"({"SettingFloat":{},"SettingString":{},"State":{},"GameDataHistory":{"Records":{}},)" + FreshProfile +
    R"(,"ProfileData":{},"PlayerStatData":{},"ExchangeData":{},"StoreTransactionHistory":[],)"
    R"("TutorialData":{"FirstTouch":0,"SecondTouch":0,"ThirdTouch":0}})";

// The Type text that the document carries for NumberType::Single. It is compared character by
// character, so it cannot be shortened.
const std::string FloatType =
    "System.Single, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The text with one member's value replaced.
std::string With(std::string text, const std::string& member, const std::string& value) {
    std::string key = "\"" + member + "\":";
    // Finds the first occurrence of the quoted name, so the member must be present and must not
    // appear earlier at a deeper level.
    size_t start = text.find(key) + key.size();
    size_t depth = 0;
    size_t end = start;
    // Walks to the bracket that closes the value. For "State":{} the depth goes to 1 and back to
    // 0, so end lands two characters past start. The old value must be an object or array: a
    // scalar would end the loop after one character. Brackets inside strings are counted too.
    do {
        char c = text[end++];
        depth += (c == '{' || c == '[') ? 1 : 0;
        depth -= (c == '}' || c == ']') ? 1 : 0;
    } while (depth > 0);
    return text.replace(start, end - start, value);
}

// Starts from the untouched document, so a row states only the member it changes. For two changes
// the result goes through With again.
std::string FreshWith(const std::string& member, const std::string& value) {
    return With(FreshText, member, value);
}

// Local time fixed at UTC+2 for the test, whatever the machine's zone.
class FixedZone : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied into a string at once, because the pointer from getenv may become invalid when
        // setenv changes the variable below.
        _saved = tz ? std::optional<std::string>(tz) : std::nullopt;
        // POSIX writes the offset with the opposite sign, so TEST-2 means two hours east of
        // Greenwich, the +02:00 seen in the expected texts.
        setenv("TZ", "TEST-2", 1);
        // Makes the C library read the changed variable again.
        tzset();
    }
    void TearDown() override {
        if (_saved) {
            setenv("TZ", _saved->c_str(), 1);
        } else {
            // A variable that was not set is removed again, since an empty TZ is not the same as
            // none.
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> _saved;
};

// The build function changes a fresh document in place, and text is the complete expected output,
// not a fragment.
struct GoldenRow {
    const char* name;
    std::function<void(GameData&)> build;
    std::string text;
};

using GoldenText = FixedZone;

TEST_F(GoldenText, DocumentsWriteExactlyAndReadBackToTheSameText) {
    const GoldenRow rows[] = {
        {"fresh", [](GameData&) {}, FreshText},
        {"settings",
         [](GameData& d) {
             d.SettingFloat[SettingType::Sound] = 1.0f;
             d.SettingFloat[SettingType::Music] = 0.5f;
             // 0.1f has no exact binary value, yet the text must be 0.1: floats are written with
             // the fewest digits that give the same float back.
             d.SettingFloat[SettingType::Haptic] = 0.1f;
             d.SettingString[SettingType::Haptic] = "on \"loud\"";
         },
         With(FreshWith("SettingString", R"({"Haptic":"on \"loud\""})"), "SettingFloat",
              R"({"Sound":1.0,"Music":0.5,"Haptic":0.1})")},
        {"balance of one hundred",
         [](GameData& d) {
             // The balance is JSON text stored inside a string, so the document shows "100.0" in
             // quotes, next to the name of the number type.
             d.ExchangeData["Coin"] = TypeStringTuple(NumberType::Single, JsonHelper::ToJson(100.0f));
         },
         FreshWith("ExchangeData", R"({"Coin":{"Type":")" + FloatType + R"(","value":"100.0"}})")},
        {"transactions",
         [](GameData& d) {
             auto time = ParseIso8601("2024-05-01T18:30:05.1234567+02:00");
             // 23:59:59.5 at -01:00 is 00:59:59.5 UTC on the next day, which the fixed zone writes
             // as 02:59:59.5+02:00 on 1 February. The row thus covers a change of hour, day and
             // month.
             auto whole = ParseIso8601("2024-01-31T23:59:59.5-01:00");
             d.StoreTransactionHistory.push_back({{"coins_100", {{1, *time}, {1, *whole}}}});
             // A product without transactions has to survive as an empty array.
             d.StoreTransactionHistory.push_back({{"no_ads+custom", {}}});
         },
         FreshWith(
             "StoreTransactionHistory",
             R"([{"coins_100":[{"Amount":1,"TransactionTime":"2024-05-01T18:30:05.1234567+02:00"},)"
             R"({"Amount":1,"TransactionTime":"2024-02-01T02:59:59.5+02:00"}]},{"no_ads+custom":[]}])")},
        {"tutorial states and level",
         [](GameData& d) {
             // FirstTouch is already in a fresh document and keeps its place when changed, while
             // StartButton is new and goes to the end. Entries are written in insertion order.
             d.TutorialData[TutorialType::FirstTouch] = TutorialState::Completed;
             d.TutorialData[TutorialType::StartButton] = TutorialState::Ongoing;
             d.State["CurrentLevel"] = 12;
             // The largest unsigned 64-bit value, 2^64 - 1. Passing through a signed integer or a
             // double on the way would change its digits.
             d.State["IAPCounter"] = 18446744073709551615ull;
         },
         With(FreshWith("State", R"({"CurrentLevel":12,"IAPCounter":18446744073709551615})"), "TutorialData",
              R"({"FirstTouch":2,"SecondTouch":0,"ThirdTouch":0,"StartButton":1})")},
    };
    for (const GoldenRow& row : rows) {
        SCOPED_TRACE(row.name);
        GameData data;
        row.build(data);
        std::string text = JsonHelper::ToJson(data);
        EXPECT_EQ(text, row.text);
        // Comparing texts instead of documents also shows that reading keeps the order of the
        // entries.
        EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<GameData>(text)), text);
    }
}

// The text is written straight from the document; it must equal the tree's dump for any
// content, awkward texts (quotes, control characters, non-ASCII, invalid UTF-8) and
// values without a name included.
TEST_F(GoldenText, DirectTextEqualsTheDumpOfTheTree) {
    const std::string awkward[] = {"",
                                   "plain",
                                   "quote \" and \\ backslash",
                                   "tab\tnew\nline\x01\x1f",
                                   "caf\xc3\xa9 \xe2\x82\xac",
                                   "bad \xff\xfe utf8 \xc3",
                                   "del \x7f"};
    // The fixed seed yields the same documents on each run, so a round number in a failure message
    // can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        GameData d;
        auto text = [&] { return awkward[random() % std::size(awkward)]; };
        // Rounds 1 and 2 each put one non-finite value into the document, NaN here and negative
        // infinity in the next entry. The other rounds use ordinary multiples of 0.35.
        d.SettingFloat[SettingType::Sound] =
            round == 1 ? std::numeric_limits<float>::quiet_NaN() : 0.35f * round;
        d.SettingFloat[static_cast<SettingType>(7)] =
            round == 2 ? -std::numeric_limits<float>::infinity() : 1e-7f;
        d.SettingString[SettingType::Music] = text();
        d.State[text()] = random();
        d.GameDataHistory.Records[text()] = static_cast<std::uint32_t>(random());
        d.ProfileSummaryData.username = round % 2 ? std::optional<std::string>(text()) : std::nullopt;
        d.ProfileSummaryData.country = text();
        d.ProfileSummaryData.rank = -static_cast<std::int32_t>(random() % 1000);
        // The smallest 32-bit integer has no positive counterpart, so a writer that negates before
        // printing digits would fail on it.
        d.ProfileSummaryData.fiveLetterWord = std::numeric_limits<std::int32_t>::min();
        d.ProfileData[text()] = text();
        d.PlayerStatData[text()] = static_cast<std::int32_t>(random());
        d.ExchangeData[text()] = TypeStringTuple(NumberType::Single, text());
        DateTime time{std::chrono::seconds(static_cast<std::int64_t>(random() % 4'000'000'000u))};
        // Gives 0 to 3 products depending on the round, so the empty history is covered as well.
        for (int product = 0; product < round % 4; ++product) {
            StoreTransactionHistoryList::value_type entry;
            // A reference into entry, so the list has to be filled before entry is moved into the
            // document.
            auto& list = entry[text()];
            for (int i = 0; i < 3; ++i) {
                // The middle step is scaled by 10,000,000 and the other two are not, mixing large
                // jumps with small ones that leave uneven fractions. The cast to 64 bits comes
                // before the multiplication because the product can reach about 4.29e16.
                time += DateTimeTicks(static_cast<std::int64_t>(random()) * (i == 1 ? 10'000'000 : 1));
                // Amounts run from -50 to 49, so negative numbers and zero can occur.
                list.push_back({static_cast<std::int32_t>(random() % 100) - 50, time});
            }
            d.StoreTransactionHistory.push_back(std::move(entry));
        }
        d.TutorialData[static_cast<TutorialType>(9)] = TutorialState::Ongoing;
        // Write builds a tree and WriteText goes straight to text. A change to the format has to
        // be made in both, and this comparison catches a difference.
        EXPECT_EQ(GameDataJson::WriteText(d), JsonHelper::Dump(GameDataJson::Write(d)));
    }
}

struct ReadRow {
    const char* name;
    std::string stored;
    std::string rewritten;
};

// Each stored text is read and written again, and the result is compared with a full document. In
// the offset row, 18:30:05+05:30 is 13:00:05 UTC and comes back as 15:00:05+02:00, and the
// fraction .120 loses its trailing zero.
TEST_F(GoldenText, ReadingKeepsConstructedValuesAndSkipsUnknownMembers) {
    const ReadRow rows[] = {
        {"empty object", "{}", FreshText},
        {"unknown member", R"({"Extra":{"deep":[1,2,{"x":null}]},"State":{"CurrentLevel":3}})",
         FreshWith("State", R"({"CurrentLevel":3})")},
        {"tutorial keeps its three entries", R"({"TutorialData":{"FirstTouch":2}})",
         FreshWith("TutorialData", R"({"FirstTouch":2,"SecondTouch":0,"ThirdTouch":0})")},
        {"record members missing keep their values", R"({"ProfileSummaryData":{"level":4,"country":"NL"}})",
         FreshWith("ProfileSummaryData",
                   R"({"username":null,"country":"NL","avatarUrl":null,"rank":0,"level":4,)"
                   R"("firstTryWins":0,"totalPoints":0,"sevenLetterWord":0,"sixLetterWord":0,)"
                   R"("fiveLetterWord":0})")},
        {"null member keeps its constructed value", R"({"TutorialData":null,"State":null})", FreshText},
        {"null texts of text maps read as empty texts and the rest is kept",
         R"({"SettingString":{"Sound":null,"Music":"on"},"ProfileData":{"name":null},"State":{"CurrentLevel":5}})",
         With(With(FreshWith("SettingString", R"({"Sound":"","Music":"on"})"), "ProfileData",
                   R"({"name":""})"),
              "State", R"({"CurrentLevel":5})")},
        {"spaces and line breaks", "{ \"State\" : {\n \"CurrentLevel\" : 2 } }",
         FreshWith("State", R"({"CurrentLevel":2})")},
        {"other offsets read as the same instant",
         R"({"StoreTransactionHistory":[{"p":[{"Amount":1,"TransactionTime":"2024-05-01T18:30:05+05:30"},)"
         R"({"Amount":2,"TransactionTime":"2024-05-01T18:30:05.120Z"}]}]})",
         FreshWith("StoreTransactionHistory",
                   R"([{"p":[{"Amount":1,"TransactionTime":"2024-05-01T15:00:05+02:00"},)"
                   R"({"Amount":2,"TransactionTime":"2024-05-01T20:30:05.12+02:00"}]}])")},
        {"a number type the game does not know is kept as written",
         R"({"ExchangeData":{"Coin":{"Type":"System.Decimal, mscorlib","value":"1"}}})",
         FreshWith("ExchangeData", R"({"Coin":{"Type":"System.Decimal, mscorlib","value":"1"}})")},
        {"float forms", R"({"SettingFloat":{"Sound":1,"Music":"NaN","Haptic":3.4028235e+38}})",
         FreshWith("SettingFloat", R"({"Sound":1.0,"Music":"NaN","Haptic":3.4028235e+38})")},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(JsonHelper::ToJson(JsonHelper::FromJson<GameData>(row.stored)), row.rewritten);
    }
}

// Several rows sit just past a limit: 2147483648 for a signed and 4294967296 for an unsigned
// 32-bit value, eight fractional digits where seven are accepted, 30 February, and a time whose
// UTC form falls before year 1. Null is accepted for a whole member but not for a plain number
// such as rank.
TEST(GameDataReading, TextOfTheWrongShapeFailsTheWholeRead) {
    const char* rows[] = {
        "",
        "not json",
        "[]",
        "null",
        R"({"State":[]})",
        R"({"PlayerStatData":{"wins":2147483648}})",
        R"({"State":{"Other":-1}})",
        R"({"SettingFloat":{"Loud":1}})",
        R"({"ExchangeData":{"Coin":"100.0"}})",
        R"({"StoreTransactionHistory":[null]})",
        R"({"StoreTransactionHistory":[{"p":[{"TransactionTime":"2024-02-30T00:00:00+00:00"}]}]})",
        R"({"StoreTransactionHistory":[{"p":[{"TransactionTime":"2024-05-01T18:30:05.12345678+00:00"}]}]})",
        R"({"StoreTransactionHistory":[{"p":[{"TransactionTime":"0001-01-01T00:00:00+14:00"}]}]})",
        R"({"GameDataHistory":{"Records":{"a":4294967296}}})",
        R"({"ProfileSummaryData":{"rank":null}})",
        R"({"State":{}} trailing)",
    };
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        // Only the common base class is required, as parse errors and conversion errors may have
        // different types.
        EXPECT_THROW(JsonHelper::FromJson<GameData>(text), std::exception);
    }
}

TEST(GameDataParts, PartsAreLiveAndAskedForByTheirExactType) {
    GameData data;
    auto* state = data.GetData<StateMap>(GameDataType::State);
    // Asking twice yields the same address, so callers share one part and see each other's
    // changes.
    ASSERT_EQ(state, data.GetData<StateMap>(GameDataType::State));
    (*state)["CurrentLevel"] = 1;
    EXPECT_EQ(JsonHelper::ToJson(data), FreshWith("State", R"({"CurrentLevel":1})"));
    // Writing through the pointer changes the document but does not mark it. A caller that wants
    // the change noted has to hand the part to SetData, as done with the tutorial map below.
    EXPECT_FALSE(data.IsDirty(GameDataType::State));

    using SignedState = nlohmann::ordered_map<std::string, std::int64_t>;
    // The same keys with signed instead of unsigned values make a different type, and no
    // conversion is tried. The failed SetData after it leaves both the content and the dirty set
    // as they were.
    EXPECT_THROW(data.GetData<SignedState>(GameDataType::State), InvalidCastException);
    EXPECT_THROW(data.SetData(GameDataType::State, SignedState{}), InvalidCastException);
    EXPECT_FALSE(data.IsDirty(GameDataType::State));
    EXPECT_EQ(data.State.size(), 1u);

    // This type has a name but no part in the document. Reading gives null in both forms, and
    // setting it is ignored without an exception or a dirty mark.
    EXPECT_EQ(data.GetData<StateMap>(GameDataType::InventoryData), nullptr);
    EXPECT_EQ(data.GetData(GameDataType::InventoryData).value, nullptr);
    data.SetData(GameDataType::InventoryData, StateMap{});
    EXPECT_FALSE(data.IsDirty(GameDataType::InventoryData));

    auto* tutorial = data.GetData<TutorialDataMap>(GameDataType::TutorialData);
    (*tutorial)[TutorialType::FirstTouch] = TutorialState::Completed;
    // Passes the live part back as its own new value, so source and target are the same object.
    // The content must survive that, and the type becomes dirty.
    data.SetData(GameDataType::TutorialData, *tutorial);
    EXPECT_TRUE(data.IsDirty(GameDataType::TutorialData));
    EXPECT_EQ(data.TutorialData[TutorialType::FirstTouch], TutorialState::Completed);

    TutorialDataMap replacement;
    replacement[TutorialType::ThirdTouch] = TutorialState::Ongoing;
    data.SetData(GameDataType::TutorialData, replacement);
    // The new map replaces the old one instead of being merged: the three initial entries are gone
    // and only ThirdTouch is left.
    EXPECT_EQ(data.TutorialData.size(), 1u);

    data.ClearDirty();
    EXPECT_FALSE(data.IsDirty(GameDataType::TutorialData));
    data.MarkAllDirty();
    // More than the ten members a written document has, so types without a member there are marked
    // too.
    EXPECT_EQ(data.GetDirtyDataTypes().size(), 17u);
}

TEST(GameDataParts, SetDataFromTextsReplacesPartsUntilAnUnknownName) {
    GameData data;
    data.State["Old"] = 1;
    nlohmann::ordered_map<std::string, std::string> texts;
    texts["State"] = R"({"CurrentLevel":5})";
    // Entries are applied in insertion order and an unknown name ends the call without an
    // exception. State is therefore replaced, dropping Old, while TutorialData after it is not
    // reached and stays Waiting and unmarked.
    texts["Nothing"] = "{}";
    texts["TutorialData"] = R"({"FirstTouch":2})";
    data.SetData(texts, true);
    EXPECT_EQ(data.State.size(), 1u);
    EXPECT_EQ(data.State["CurrentLevel"], 5u);
    EXPECT_EQ(data.TutorialData[TutorialType::FirstTouch], TutorialState::Waiting);
    EXPECT_TRUE(data.IsDirty(GameDataType::State));
    EXPECT_FALSE(data.IsDirty(GameDataType::TutorialData));

    nlohmann::ordered_map<std::string, std::string> broken;
    // Keys here are type names, so it is SettingsFloat, although the member in the document text
    // is called SettingFloat.
    broken["SettingsFloat"] = R"({"Sound":0.5})";
    broken["ExchangeData"] = "[";
    // Malformed text throws, but parts applied earlier in the same call are not rolled back: Sound
    // keeps its new 0.5.
    EXPECT_THROW(data.SetData(broken, false), std::exception);
    EXPECT_EQ(data.SettingFloat[SettingType::Sound], 0.5f);
}

TEST(GameDataNames, NameMapsAndTheirErrors) {
    EXPECT_EQ(GameData::GetGameDataNameOf(GameDataType::SettingsFloat), "SettingsFloat");
    EXPECT_EQ(GameData::GetGameDataTypeOf("ProfileSummaryData"), GameDataType::ProfileSummaryData);
    EXPECT_EQ(GameData::GameDataBiMap().Count(), 17);
    EXPECT_EQ(GameData::GameDataBiMapShared().Count(), 1);
    try {
        // The document's member name is not a type name, so the lookup fails in both maps.
        GameData::GetGameDataTypeOf("SettingFloat");
        // Reached only when the call above did not throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GameDataBiMap and GameDataBiMapShared does not contain SettingFloat");
    }
    try {
        // The value 17 is in neither map, so the message shows the number in place of a name.
        GameData::GetGameDataNameOf(static_cast<GameDataType>(17));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GameDataBiMap and GameDataBiMapShared does not contain 17");
    }
}

TEST(ProfileSummary, DictionaryFormReadsBackAndAMissingKeyFails) {
    ProfileSummaryData profile;
    profile.username = "ann";
    profile.country = "NL";
    profile.avatarUrl = "a.png";
    profile.level = 7;
    ProfileSummaryData copy;
    copy.Parse(profile.ToDictionary());
    EXPECT_EQ(copy, profile);

    auto partial = profile.ToDictionary();
    partial.erase("totalPoints");
    ProfileSummaryData target;
    EXPECT_THROW(target.Parse(partial), KeyNotFoundException);
    // Parse assigns fields as it goes. Level was stored before the missing totalPoints was met, so
    // a failed call leaves the target partly filled.
    EXPECT_EQ(target.level, 7);
}

TEST(DataBatcher, GroupsOfTenInOrderInTheSameList) {
    PlayFabDataBatcher batcher(3);
    const std::vector<std::pair<int, std::vector<size_t>>> rows = {
        {0, {}}, {10, {10}}, {11, {10, 1}}, {25, {10, 10, 5}}};
    for (const auto& [count, sizes] : rows) {
        PlayFabDataBatcher::Batch raw;
        for (int i = 0; i < count; ++i) {
            raw.emplace(std::string("k").append(std::to_string(i)), std::string(1, 'v'));
        }
        auto& batches = batcher.GetBatchedData(raw, nullptr);
        // The second call returns the same list, refilled. The sizes are read after it, so they
        // also prove that old groups are cleared: 11 pairs still give 10 and 1, not four groups. A
        // reference kept by a caller changes with the next call.
        EXPECT_EQ(&batches, &batcher.GetBatchedData(raw, nullptr));
        std::vector<size_t> got;
        for (const auto& b : batches) {
            got.push_back(b.size());
        }
        EXPECT_EQ(got, sizes) << count << " pairs";
        if (count == 11) {
            // Insertion order puts k0 to k9 in the first group and k10 in the second. Sorted by
            // text, k10 would come right after k1 and k9 would be last.
            EXPECT_EQ(batches[1].begin()->first, "k10");
        }
    }
}

TEST(JsonFloats, ShortestFormWithPointAndSameFloatBack) {
    EXPECT_EQ(JsonHelper::ToJson(100.0f), "100.0");
    EXPECT_EQ(JsonHelper::FromJson<float>("100.0"), 100.0f);
    EXPECT_EQ(JsonHelper::ToJson(0.1f), "0.1");
    // The sign of negative zero is kept, although it compares equal to positive zero.
    EXPECT_EQ(JsonHelper::ToJson(-0.0f), "-0.0");
    // JSON has no number for NaN, so it is written as a quoted string, and the reader accepts that
    // string for a float.
    EXPECT_EQ(JsonHelper::ToJson(std::numeric_limits<float>::quiet_NaN()), "\"NaN\"");
    EXPECT_TRUE(std::isnan(JsonHelper::FromJson<float>("\"NaN\"")));
    // Beyond the largest float, about 3.4e38, the reader gives infinity instead of failing.
    EXPECT_EQ(JsonHelper::FromJson<float>("1e39"), std::numeric_limits<float>::infinity());

    // The float's own shortest digits, not those of the double nearest to it.
    EXPECT_EQ(JsonHelper::ToJson(100.06494f), "100.06494");
    EXPECT_EQ(JsonHelper::ToJson(8.799999f), "8.799999");
    EXPECT_EQ(JsonHelper::ToJson(1e-7f), "1e-07");

    // Over a sample of every bit pattern: the same float back, the shortest digits, and a
    // stored text read and written again comes out the same.
    std::mt19937 random(7);
    for (int i = 0; i < 400000; ++i) {
        std::uint32_t bits = random();
        float f;
        // Copying the bytes turns the random bits into a float without breaking the aliasing rules
        // that a pointer cast would.
        std::memcpy(&f, &bits, sizeof f);
        // Infinities and NaNs have no digits to compare. They make up one in 256 bit patterns, so
        // nearly all of the sample remains.
        if (!std::isfinite(f)) {
            continue;
        }
        std::string text = JsonHelper::ToJson(f);
        const float back = JsonHelper::FromJson<float>(text);
        // Bytes are compared because == would accept 0.0 for -0.0.
        ASSERT_EQ(std::memcmp(&back, &f, sizeof f), 0) << text;
        // A point or an exponent marks the text as a floating-point number; a bare 100 would read
        // as an integer.
        ASSERT_NE(text.find_first_of(".e"), std::string::npos) << text;
        char shortest[32];
        auto written = std::to_chars(shortest, shortest + sizeof shortest, f);
        // Only the leading part is compared, since to_chars writes 100 where the document text is
        // 100.0. The result of to_chars is not null-terminated, so its end comes from written.ptr.
        ASSERT_EQ(text.substr(0, static_cast<size_t>(written.ptr - shortest)),
                  std::string(shortest, written.ptr));
        ASSERT_EQ(JsonHelper::ToJson(back), text);
    }
}

} // namespace
