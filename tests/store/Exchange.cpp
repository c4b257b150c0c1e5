// Currency balances: the stored texts, the OnExchange payloads, recovery from an unreadable
// stored value, and the big-integer forms.
#include "StoreFixture.h"
#include "game/framework/utilities/JsonHelper.h"
#include "game/store/exchange/BasicExchangeProvider.h"
#include "game/store/exchange/ExchangeProviderFactory.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::LogLevel;

// The .NET assembly-qualified name of the 32-bit float type. It is part of the stored text, so the
// comparisons below need it character for character.
const std::string Single =
    "System.Single, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Gives one member without the outer braces, so callers can join several with commas. Nothing is
// escaped, so keys and values must not contain quotes or backslashes.
std::string Record(const std::string& key, const std::string& value) {
    return "\"" + key + "\":{\"Type\":\"" + Single + "\",\"value\":\"" + value + "\"}";
}

class ExchangeTest : public testing_support::StoreFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartUp());
        Exchange().AddOnExchange([this](const std::string& key, const std::any& payload) {
            // The cast throws for any payload that is not a 64-bit integer, so every announcement
            // also has its type checked.
            raised.emplace_back(key, std::any_cast<std::int64_t>(payload));
        });
    }
    std::vector<std::pair<std::string, std::int64_t>> raised;
};

TEST_F(ExchangeTest, BalancesAreStoredAsTextsAndEveryChangeIsAnnounced) {
    struct Row {
        const char* what;
        std::function<void(ExchangeManager&)> act;
        std::vector<std::pair<std::string, std::int64_t>> raised;
        std::string stored; // the saved "ExchangeData" member
        size_t warnings = 0;
    };
    // The rows run in order on one game, and each expected text builds on the rows before it, so
    // moving or removing a row breaks later ones. Members appear in the order they were first
    // added: Coin, Gem, then Energy.
    const std::vector<Row> rows = {
        {"reading a missing balance gives the default and adds nothing",
         [this](ExchangeManager& e) {
             EXPECT_EQ(e.GetExchange("Gem", 0.0f), 0.0f);
             // Reading saves nothing, so this row saves by itself to have a text to compare.
             Data().SaveData();
         },
         {},
         "{}"},
        {"the first exchange stores the amount",
         [](ExchangeManager& e) { e.DoExchange("Coin", 100.0f); },
         {{"Coin", 100}},
         "{" + Record("Coin", "100.0") + "}"},
        {"a negative change is added; the payload is the change",
         [](ExchangeManager& e) { e.DoExchange("Coin", -30.0f); },
         {{"Coin", -30}},
         "{" + Record("Coin", "70.0") + "}"},
        {"payloads truncate toward zero; balances keep the fraction (12.7 - 3.9 in single precision)",
         [](ExchangeManager& e) {
             // The payloads are 12 and -3; rounding down would have given -4. The kept balance is
             // 8.799999 and not 8.8 because the subtraction is done on floats.
             e.DoExchange("Gem", 12.7f);
             e.DoExchange("Gem", -3.9f);
         },
         {{"Gem", 12}, {"Gem", -3}},
         "{" + Record("Coin", "70.0") + "," + Record("Gem", "8.799999") + "}"},
        {"zero still saves and announces",
         [](ExchangeManager& e) {
             // Stored text that only a save replaces.
             engine::PlayerPrefs::SetString("PlayerPrefsData.key", R"({"ExchangeData":"not saved"})");
             // Adding zero leaves the balance at 70, so only the replaced text can show that a
             // save took place.
             e.DoExchange("Coin", 0.0f);
         },
         {{"Coin", 0}},
         "{" + Record("Coin", "70.0") + "," + Record("Gem", "8.799999") + "}"},
        {"a new key may start below zero",
         [](ExchangeManager& e) { e.DoExchange("Energy", -40.0f); },
         {{"Energy", -40}},
         "{" + Record("Coin", "70.0") + "," + Record("Gem", "8.799999") + "," + Record("Energy", "-40.0") +
             "}"},
        {"force sets the balance; the payload is the new balance",
         [](ExchangeManager& e) { e.ForceExchange("Coin", 40.0f); },
         {{"Coin", 40}},
         "{" + Record("Coin", "40.0") + "," + Record("Gem", "8.799999") + "," + Record("Energy", "-40.0") +
             "}"},
        {"single-precision addition: 16777216 + 1 stays 16777216",
         [](ExchangeManager& e) {
             // From 16777216, which is 2 to the power 24, floats are 2 apart, so adding 1 is lost.
             // The payload still reports the requested change of 1, so summed payloads can drift
             // from the balance.
             e.ForceExchange("Energy", 16777216.0f);
             e.DoExchange("Energy", 1.0f);
         },
         {{"Energy", 16777216}, {"Energy", 1}},
         "{" + Record("Coin", "40.0") + "," + Record("Gem", "8.799999") + "," +
             Record("Energy", "16777216.0") + "}"},
        {"an unreadable stored value restarts at the amount, with one warning",
         [this](ExchangeManager& e) {
             // The text is spoiled directly in the live data. "lots" is no number, so the earlier
             // 8.799999 is gone and the result is 5, not 13.799999.
             Data().GetData<ExchangeDataMap>(GameDataType::ExchangeData)->at("Gem").value = "lots";
             e.DoExchange("Gem", 5.0f);
         },
         {{"Gem", 5}},
         "{" + Record("Coin", "40.0") + "," + Record("Gem", "5.0") + "," + Record("Energy", "16777216.0") +
             "}",
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both records are emptied for each row, so its announcements and warnings are counted
        // alone, although the balances carry over.
        raised.clear();
        log.Clear();
        row.act(Exchange());
        EXPECT_EQ(raised, row.raised);
        EXPECT_EQ(SavedMember("ExchangeData"), row.stored);
        EXPECT_EQ(log.Count(LogLevel::Warning), row.warnings);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
    EXPECT_EQ(Exchange().GetExchange("Gem", 0.0f), 5.0f);
    EXPECT_EQ(Exchange().GetExchange("Coin", 0.0f), 40.0f);
}

TEST_F(ExchangeTest, AnUnknownTypeTextStaysThroughAnExchangeAndForceReplacesIt) {
    TypeStringTuple stored(NumberType::Single, "10");
    // This text stands for a type the game does not know. The value is still read as a number, 10
    // + 2.5 = 12.5, and the type text is written back unchanged.
    stored.otherTypeName = "System.Decimal";
    Data().GetData<ExchangeDataMap>(GameDataType::ExchangeData)->emplace("Coin", std::move(stored));
    Exchange().DoExchange("Coin", 2.5f);
    EXPECT_EQ(SavedMember("ExchangeData"), R"({"Coin":{"Type":"System.Decimal","value":"12.5"}})");
    // Force rewrites the whole record, type text included, where an exchange touches only the
    // value.
    Exchange().ForceExchange("Coin", 1.0f);
    EXPECT_EQ(SavedMember("ExchangeData"), "{" + Record("Coin", "1.0") + "}");
}

TEST_F(ExchangeTest, HandlersReadTheNewBalanceAndForceOnAMissingKeyAddsNothing) {
    // -1 is neither the default of 0 nor the new balance, so a handler that never ran would be
    // noticed.
    float seen = -1.0f;
    // The handler asks for the balance during the announcement, so the change has to be applied
    // before handlers are called.
    Exchange().AddOnExchange(
        [&](const std::string&, const std::any&) { seen = Exchange().GetExchange("Coin", 0.0f); });
    Exchange().DoExchange("Coin", 25.0f);
    EXPECT_EQ(seen, 25.0f);

    // Force writes only a key that exists.
    Exchange().ForceExchange("Gem", 7.0f);
    // The announcement goes out with 7 even though nothing is stored. A listener that needs the
    // real balance should read it rather than rely on the payload.
    EXPECT_EQ(raised.back(), (std::pair<std::string, std::int64_t>{"Gem", 7}));
    EXPECT_EQ(SavedMember("ExchangeData"), "{" + Record("Coin", "25.0") + "}");

    // The dictionary form reads the map it is given.
    ExchangeDataMap other;
    // This map is separate from the saved data, where Coin is 25; reading 3.5 shows that the
    // argument was used.
    other.emplace("Coin", TypeStringTuple(NumberType::Single, "3.5"));
    EXPECT_EQ(Exchange().GetExchange(other, "Coin", 0.0f), 3.5f);
    EXPECT_EQ(Exchange().GetExchange(other, "Gem", 9.0f), 9.0f);
}

TEST_F(ExchangeTest, BigIntegerFormsAddBeyondSixtyFourBitsAndClampThePayload) {
    auto provider = ExchangeProviderFactory::Create(ExchangeProviderEnums::BasicExchangeProvider);
    // Casting to a reference throws if the factory returns another type. This provider is separate
    // from the game's own manager but writes to the same game data, which is read back below.
    auto& big = dynamic_cast<BasicExchangeProvider&>(*provider);
    big.Initialize(nullptr);
    std::vector<std::int64_t> payloads;
    big.OnExchange.Add(
        [&](const std::string&, const std::any& p) { payloads.push_back(std::any_cast<std::int64_t>(p)); });

    // The first amount is the largest 64-bit integer, so adding 10 gives 9223372036854775817,
    // which only a big integer can hold.
    big.DoExchange("Energy", *BigInteger::Parse("9223372036854775807"));
    big.DoExchange("Energy", BigInteger(10));
    EXPECT_EQ(big.GetExchange("Energy", BigInteger(0)).ToString(), "9223372036854775817");
    big.DoExchange("Energy", *BigInteger::Parse("-9223372036854775820"));
    EXPECT_EQ(big.GetExchange("Energy", BigInteger(0)).ToString(), "-3");
    big.ForceExchange("Energy", *BigInteger::Parse("-99999999999999999999"));
    // The balance is exact while the payload is limited to 64 bits: the third change,
    // -9223372036854775820, is 12 below the smallest value and becomes INT64_MIN, as does the
    // forced balance.
    EXPECT_EQ(payloads, (std::vector<std::int64_t>{INT64_MAX, 10, INT64_MIN, INT64_MIN}));

    auto stored = Data().GetData<ExchangeDataMap>(GameDataType::ExchangeData)->at("Energy");
    // The stored type follows the form that wrote the record, so this one is marked as a big
    // integer instead of a Single.
    EXPECT_EQ(stored.Type, NumberType::BigInteger);
    EXPECT_EQ(stored.value, "-99999999999999999999");
    // The document reads its own big-integer record back.
    EXPECT_NO_THROW(JsonHelper::FromJson<GameData>(Saved()));
}

TEST(ExchangeProviders, FactoryKnowsOnlyTheBasicProvider) {
    EXPECT_NE(ExchangeProviderFactory::Create(ExchangeProviderEnums::BasicExchangeProvider), nullptr);
    // A value without a provider gives null and no exception, so callers have to check the result.
    EXPECT_EQ(ExchangeProviderFactory::Create(static_cast<ExchangeProviderEnums>(1)), nullptr);
}

} // namespace
