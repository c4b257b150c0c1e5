// The coin counter: the short amount texts, the locale's decimal separator, and refreshing
// (with a pulse) only for changes of the "Coin" balance.
#include "StoreFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/coin/CoinPanelController.h"
#include "game/gameplay/coin/FormatBigInt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

namespace {

TEST(FormatBigInt, AmountsAreShortenedWithTheirSuffix) {
    struct Row {
        std::int64_t amount;
        const char* text;
    };
    // The suffix is picked before rounding: 999'999 is 999.999 thousands, which rounds to 1000K
    // and does not move up to 1M. The double nearest 1.005 lies just below it, so rounding the
    // binary value would give 1K for 1005 instead of 1.01K.
    const Row rows[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {1000, "1K"},
        {1500, "1.5K"},
        {999'999, "1000K"},
        {1'234'567, "1.23M"},
        {2'000'000, "2M"},
        {3'500'000'000, "3.5B"},
        {1'000'000'000'000, "1T"},
        {2'000'000'000'000'000, "2QT"},
        {INT64_MAX, "9.22Sx"},
        // Halves of the shortest decimal digits round away from zero.
        {1005, "1.01K"},
        {1015, "1.02K"},
        {1125, "1.13K"},
        {1375, "1.38K"},
        {1004, "1K"},
        {999'995, "1000K"},
        {1'005'000, "1.01M"},
        {1'994'999, "1.99M"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatBigInt(row.amount).result, row.text) << row.amount;
    }
}

TEST(FormatBigInt, DecimalsFollowTheNumericLocale) {
    // Copied into a string because a later setlocale call may overwrite the text this pointer
    // refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        GTEST_SKIP()
            << "no comma locale (de_DE.UTF-8) on this machine; scripts/bootstrap installs locales-all";
    }
    EXPECT_EQ(FormatBigInt(1500).result, "1,5K");
    EXPECT_EQ(FormatBigInt(2000).result, "2K");
    // The locale belongs to the whole process, so it goes back before the last check, which also
    // shows that the separator is not cached from the earlier calls.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(FormatBigInt(1500).result, "1.5K");
}

class CoinCounterTest : public testing_support::StoreFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartUp());
        engine::GameObject* object = engine::GameObject::Create("CoinPanel");
        text = object->AddComponent<engine::Text>();
        // Inactive while it is put together, so AmountText and the first balance are in place when
        // the counter is shown.
        object->SetActive(false);
        counter = object->AddComponent<CoinPanelController>();
        counter->AmountText = text;
        Exchange().DoExchange("Coin", 12.9f);
        object->SetActive(true);
        Step();
    }
    // Whether the counter pulses within the next few frames.
    bool Pulses() {
        // Returning at the first enlarged frame leaves 20 frames for the scale to settle back to
        // exactly 1, so one pulse is not counted again by the next call.
        for (int i = 0; i < 8; ++i) {
            Step();
            if (counter->transform().localScale().x > 1.01f) {
                Steps(20);
                EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1.0f);
                return true;
            }
        }
        return false;
    }
    engine::Text* text = nullptr;
    CoinPanelController* counter = nullptr;
};

TEST_F(CoinCounterTest, ShowsTheTruncatedBalanceAndRefreshesOnlyForCoins) {
    EXPECT_EQ(text->text(), "12 $");
    // Lets a pulse from SetUp die out, so the one found below belongs to the exchange.
    Steps(20);

    // 12.9 + 1487.1 = 1500. The text is read without a step, so the refresh must happen inside
    // DoExchange.
    Exchange().DoExchange("Coin", 1487.1f);
    EXPECT_EQ(text->text(), "1.5K $");
    EXPECT_TRUE(Pulses());

    // A marker text: a refresh for another currency would overwrite it.
    text->SetText("untouched");
    Exchange().DoExchange("Gem", 5);
    EXPECT_EQ(text->text(), "untouched");
    EXPECT_FALSE(Pulses());

    // Disabled, it misses changes; shown again, it shows the balance of that moment.
    counter->gameObject().SetActive(false);
    Exchange().DoExchange("Coin", 1000);
    EXPECT_EQ(text->text(), "untouched");
    counter->gameObject().SetActive(true);
    EXPECT_EQ(text->text(), "2.5K $");
    EXPECT_TRUE(Pulses());
}

} // namespace
