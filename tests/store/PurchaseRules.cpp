// The game-currency provider: availability, lifetime limits, the sliding window on a manual
// local clock, the stored purchase history, payment failures, haptics and custom ids.
#include "StoreFixture.h"
#include "game/framework/routines/CoroutineController.h"
#include "game/framework/utilities/JsonHelper.h"
#include "game/store/providers/BasicProductManagementProvider.h"
#include "services/haptics/HapticFeedback.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using services::HapticFeedback;
using services::HapticPulse;
using namespace std::chrono_literals;

// Builds a product paid in coins. A count of -1 sets no limit, 0 refuses from the start, and a
// positive count limits purchases: for good with a window of 0, or within the last window seconds
// otherwise. So (1, 0) sells once ever and (3, 3600) three times an hour.
nlohmann::json Product(const std::string& id, int count, float window, float price = 10,
                       nlohmann::json contents = {
                           {{"type", "Currency"}, {"subType", "Gem"}, {"amount", 1}}}) {
    return {{"id", id},
            {"priceType", "InGame"},
            {"priceBlock", {{"Amount", price}, {"Currency", "Coin"}}},
            {"availableCount", count},
            {"availableTime", window},
            {"listOfProductBlocks", contents}};
}

// One step of a purchase-window table: at this time the check gives this, then buy or not.
struct WindowRow {
    // Either a plain local time or one with its offset, depending on how the test that owns the
    // table sets the clock.
    const char* at;
    // The purchase comes after the check in the same row, so it affects the rows that follow and
    // not its own result.
    bool buy;
    PurchaseCheckResult result;
    // Zero unless the result is TimeLimit; then it is the exact wait until the next purchase.
    TimeSpan remaining;
};

// Each test starts with 500 coins and an empty history. Products are priced at 10 unless given
// otherwise, and the limits are chosen so that each one exercises a different rule.
class PurchaseRulesTest : public testing_support::StoreFixture {
  protected:
    void SetUp() override {
        // Has no limit on its count, so a refusal can come from isAvailable alone.
        nlohmann::json off = Product("off", -1, 0);
        off["isAvailable"] = false;
        WriteAsset(
            "ProductCollection",
            {{"ProductCollections",
              {{{"productStoreType", "Currency"},
                {"ListOfProductBlocks",
                 {Product("once", 1, 0), Product("free", -1, 0), Product("never", 0, 0),
                  Product("window", 3, 3600), Product("pair", 2, 60), off, Product("dear", -1, 0, 1000),
                  Product("double", -1, 0, 10,
                          {{{"type", "Currency"}, {"subType", "Coin"}, {"amount", 5}},
                           {{"type", "Currency"}, {"subType", "Gem"}, {"amount", 2}}}),
                  Product("bundle", 2, 0, 1,
                          {{{"type", "Currency"}, {"subType", "Coin"}, {"amount", 1}},
                           {{"type", "Currency"}, {"subType", "Gem"}, {"amount", 1}}})}}}}}});
        ASSERT_TRUE(StartUp());
        Exchange().DoExchange("Coin", 500);
        // Start-up and the coins given above must not show in the counts and log lines the tests
        // compare.
        HapticFeedback::ResetCounts();
        log.Clear();
    }

    // Buys at the local time; returns how often each callback ran as {complete, failed}.
    std::pair<int, int> Buy(const std::string& id, const std::string& customId = "") {
        // Plain locals are enough here: a purchase in game currency runs its callback before
        // Purchase returns.
        int completes = 0, fails = 0;
        Products().Purchase(
            id, [&] { ++completes; }, [&] { ++fails; }, customId);
        return {completes, fails};
    }
    // A reference to the live history, which grows with purchases and first checks. Copy a size
    // before acting if it is to be compared afterwards.
    const StoreTransactionHistoryList& History() {
        return *Data().GetData<StoreTransactionHistoryList>(GameDataType::StoreTransactionHistory);
    }
};

TEST_F(PurchaseRulesTest, LifetimeLimitsAndAvailability) {
    EXPECT_EQ(Products().CanPurchase("once").first, PurchaseCheckResult::Success);
    // The first check saves an empty entry.
    EXPECT_EQ(SavedMember("StoreTransactionHistory"), R"([{"once":[]}])");
    EXPECT_EQ(Buy("once"), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(Products().CanPurchase("once"),
              (PurchaseCheck{PurchaseCheckResult::AlreadyPurchased, TimeSpan::zero()}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Already Purchased!"));

    // Three in a row show that -1 sets no limit although each purchase is recorded.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Buy("free"), (std::pair<int, int>{1, 0}));
    }
    EXPECT_EQ(Products().CanPurchase("free").first, PurchaseCheckResult::Success);
    // A limit of 0 reads as already used up, even without a single record.
    EXPECT_EQ(Products().CanPurchase("never").first, PurchaseCheckResult::AlreadyPurchased);

    // Not available: refused, nothing charged or recorded, and the refusal reports through onComplete.
    log.Clear();
    // 460 by now: one "once" and three "free" at 10 coins each have been paid out of 500.
    float coins = Exchange().GetExchange("Coin", 0);
    size_t entries = History().size();
    EXPECT_EQ(Products().CanPurchase("off").first, PurchaseCheckResult::NotAvailable);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Not Available!"));
    EXPECT_EQ(Buy("off"), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), coins);
    // A first check normally adds an empty entry. The unchanged size shows that an unavailable
    // product is turned away before the history is touched.
    EXPECT_EQ(History().size(), entries);
    EXPECT_TRUE(
        CoroutineController::IsCoroutineRunning(BasicProductManagementProvider::PurchaseFailTextRoutineKey));
    // Long enough for the refusal text's routine to run to its end.
    Steps(70);
    EXPECT_FALSE(
        CoroutineController::IsCoroutineRunning(BasicProductManagementProvider::PurchaseFailTextRoutineKey));

    // An id the catalogue does not hold: NotAvailable with one line naming it.
    log.Clear();
    // An unknown id takes the same way out as an unavailable one: onComplete runs, nothing is
    // charged and no entry is made.
    EXPECT_EQ(Buy("ghost"), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(log.Count(LogLevel::Info), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Info, "ghost"));
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), coins);
    EXPECT_EQ(History().size(), entries);
}

// The limit looks at the last three purchases and unlocks one hour after the earliest of them. At
// 10:50 that is 10:00, so 10 minutes remain. After the purchase at 11:05 the last three are 10:20,
// 10:40 and 11:05, so the next opening is 11:20: 15 minutes away at 11:05 and 1 second away at
// 11:19:59.
TEST_F(PurchaseRulesTest, SlidingWindowUnlocksWhenTheEarliestOfTheLastPurchasesAges) {
    const std::vector<WindowRow> rows = {
        {"2024-05-01T10:00:00", true, PurchaseCheckResult::Success, 0s},
        {"2024-05-01T10:20:00", true, PurchaseCheckResult::Success, 0s},
        {"2024-05-01T10:40:00", true, PurchaseCheckResult::Success, 0s},
        {"2024-05-01T10:50:00", false, PurchaseCheckResult::TimeLimit, 10min},
        {"2024-05-01T11:00:00", false, PurchaseCheckResult::Success, 0s}, // exactly zero left
        {"2024-05-01T11:00:01", false, PurchaseCheckResult::Success, 0s},
        {"2024-05-01T11:05:00", true, PurchaseCheckResult::Success, 0s},
        {"2024-05-01T11:05:00", false, PurchaseCheckResult::TimeLimit, 15min},
        {"2024-05-01T11:19:59", false, PurchaseCheckResult::TimeLimit, 1s},
        {"2024-05-01T11:20:00", false, PurchaseCheckResult::Success, 0s},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(row.at);
        SetLocal(row.at);
        // Compares result and remaining time together; checking writes no purchase, so rows that
        // do not buy leave the later ones unaffected.
        EXPECT_EQ(Products().CanPurchase("window"), (PurchaseCheck{row.result, row.remaining}));
        if (row.buy) {
            EXPECT_EQ(Buy("window"), (std::pair<int, int>{1, 0}));
        }
    }
    // The purchase of 10:00 is still there after leaving the window: old records are kept, and the
    // check picks the latest ones from them.
    EXPECT_EQ(SavedMember("StoreTransactionHistory"),
              R"([{"window":[{"Amount":1,"TransactionTime":"2024-05-01T10:00:00+02:00"},)"
              R"({"Amount":1,"TransactionTime":"2024-05-01T10:20:00+02:00"},)"
              R"({"Amount":1,"TransactionTime":"2024-05-01T10:40:00+02:00"},)"
              R"({"Amount":1,"TransactionTime":"2024-05-01T11:05:00+02:00"}]}])");

    // Fewer records than the count sells at once.
    EXPECT_EQ(Buy("pair"), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(Products().CanPurchase("pair").first, PurchaseCheckResult::Success);
}

// A daily window bought at 12:00 local opens again at 12:00 local the next day, also when the
// clocks go forward or back in between (23 or 25 hours later).
TEST_F(PurchaseRulesTest, WindowsCountOnTheLocalClockAcrossDaylightSavingChanges) {
    // A POSIX rule with the change dates written out: an hour ahead from the last Sunday in March
    // to the last Sunday in October. It does not depend on installed time zone data.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the changed TZ before local times are worked out.
    tzset();
    ProductBlockType type{};
    // Edits the loaded catalogue entry itself, turning the hourly product into one sale per 86400
    // seconds.
    ListOfProductBlock& daily = *Products().GetProductBlock("window", type);
    daily.availableCount = 1;
    daily.availableTime = 86400;
    // From noon on 30 March to noon on 31 March just 23 hours pass, yet the sale opens. On 27
    // October at 11:00 a full 24 hours have passed since the last purchase, yet an hour is still
    // missing. Counting elapsed seconds would get both rows wrong.
    const std::vector<WindowRow> rows = {
        {"2024-03-30T12:00:00+01:00", true, PurchaseCheckResult::Success, 0s},
        {"2024-03-31T11:59:59+02:00", false, PurchaseCheckResult::TimeLimit, 1s},
        {"2024-03-31T12:00:00+02:00", true, PurchaseCheckResult::Success, 0s},
        {"2024-10-26T12:00:00+02:00", true, PurchaseCheckResult::Success, 0s},
        {"2024-10-27T11:00:00+01:00", false, PurchaseCheckResult::TimeLimit, 1h},
        {"2024-10-27T12:00:00+01:00", false, PurchaseCheckResult::Success, 0s},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(row.at);
        // The offsets in the table fix the exact instant on either side of a clock change. The
        // parsed value is dereferenced unchecked, so a row must be well formed.
        date.Set(*ParseIso8601(row.at));
        EXPECT_EQ(Products().CanPurchase("window"), (PurchaseCheck{row.result, row.remaining}));
        if (row.buy) {
            EXPECT_EQ(Buy("window").first, 1);
        }
    }
}

TEST_F(PurchaseRulesTest, PaymentFailureAndMultiItemProducts) {
    // Costs 1000 with 500 coins in hand: the check passes and the payment fails, which is reported
    // through the failure callback, unlike a refused check.
    EXPECT_EQ(Buy("dear"), (std::pair<int, int>{0, 1}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Purchase Failed!"));
    EXPECT_EQ(HapticFeedback::Count(HapticPulse::Failure), 1u);
    // The entry exists because the check made it, and it stays empty because nothing was paid.
    EXPECT_EQ(History().at(0).at("dear").size(), 0u);
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f);

    // One payment, one record, one success pulse and one onComplete, whatever the number of
    // items; all items are given. The payment, the items and the record are stored by the
    // time the first change is announced.
    std::vector<std::string> announced;
    // Runs at each announced balance change and compares the stored text with the data in memory.
    // If the payment were saved and announced before the contents were added, this would differ.
    // The listener stays on for the bundle purchases below.
    Exchange().AddOnExchange([&](const std::string& key, const std::any&) {
        announced.push_back(key);
        EXPECT_EQ(Saved(), JsonHelper::ToJson(*dynamic_cast<GameData*>(Data().GetDataObject())));
    });
    EXPECT_EQ(Buy("double"), (std::pair<int, int>{1, 0}));
    // Coin comes twice, once for the payment of 10 and once for the 5 coins among the contents,
    // followed by the gems.
    EXPECT_EQ(announced, (std::vector<std::string>{"Coin", "Coin", "Gem"}));
    EXPECT_NE(SavedMember("StoreTransactionHistory").find(R"("double":[{"Amount":1,)"), std::string::npos);
    // 500 less the price of 10, plus the 5 coins given back.
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 495.0f);
    EXPECT_EQ(Exchange().GetExchange("Gem", 0), 2.0f);
    // Index 1, because entries stand in the order of their first check and "dear" came before.
    EXPECT_EQ(History().at(1).at("double").size(), 1u);
    EXPECT_EQ(HapticFeedback::Count(HapticPulse::Success), 1u);

    // A two-item product with a lifetime limit of two sells twice.
    EXPECT_EQ(Buy("bundle"), (std::pair<int, int>{1, 0}));
    // Would already be AlreadyPurchased if the two items made two records, since the limit is 2.
    EXPECT_EQ(Products().CanPurchase("bundle").first, PurchaseCheckResult::Success);
    EXPECT_EQ(Buy("bundle"), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(Products().CanPurchase("bundle").first, PurchaseCheckResult::AlreadyPurchased);
}

// A custom id is appended to the product's key with a plus sign, and the limit counts the plain
// key alone. That is why a product limited to one sale can be bought again after the purchase with
// "x".
TEST_F(PurchaseRulesTest, CustomIdsRecordUnderTheirOwnKeyAndDoNotCount) {
    EXPECT_EQ(Buy("once", "x"), (std::pair<int, int>{1, 0}));
    EXPECT_EQ(Buy("once", ""), (std::pair<int, int>{1, 0}));
    // "once" stands first although its record is the later one: the check before the custom
    // purchase made its entry. An empty custom id records under the plain key.
    EXPECT_EQ(SavedMember("StoreTransactionHistory"),
              R"([{"once":[{"Amount":1,"TransactionTime":"2024-05-01T09:00:00+02:00"}]},)"
              R"({"once+x":[{"Amount":1,"TransactionTime":"2024-05-01T09:00:00+02:00"}]}])");

    // A second Initialize changes nothing and calls nothing back.
    auto provider = std::make_unique<BasicProductManagementProvider>();
    int ready = 0;
    provider->Initialize([&] { ++ready; });
    auto* catalogue = provider->GetProductCollections();
    provider->Initialize([&] { ++ready; });
    // No frames are run in between: this provider reports ready inside the first Initialize call,
    // and the second adds nothing.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(provider->GetProductCollections(), catalogue);
}

} // namespace
