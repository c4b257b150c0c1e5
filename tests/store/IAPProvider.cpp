// The in-app purchase provider against the purchase service stand-in: start-up with its
// 5000 ms limit and price refresh, store purchases, restores, in-game prices, refusals,
// and two store purchases started before the first is answered.
#include "FullDisk.h"
#include "StoreFixture.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/events/EventManager.h"
#include "game/store/providers/IAPProductManagementProvider.h"
#include "game/ui/floatingtext/FloatingTextEvents.h"
#include "services/purchasing/GameServices.h"
#include "services/purchasing/Purchasing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using services::Purchasing;

// Builds a catalogue entry paid through the store. The editor's price of 5 with "EUR" and the
// "editor ..." name differ on purpose from what Known gives, so a test can tell from the catalogue
// alone whether the store's values have replaced them. The id and the store id are separate keys:
// purchases and records go by the first, the service by the second.
nlohmann::json StoreProduct(const std::string& id, const std::string& storeId, float coins) {
    return {{"id", id},
            {"name", "editor " + id},
            {"description", "editor text"},
            {"priceType", "IAP"},
            {"priceBlock", {{"Amount", 5}, {"AmountString", "EUR"}, {"Currency", "Dollar"}}},
            {"googlePlayId", storeId},
            {"listOfProductBlocks", {{{"type", "Currency"}, {"subType", "Coin"}, {"amount", coins}}}}};
}

// Builds what the store knows of a product, keyed by store id and not by catalogue id. The
// description is derived from the title, so "Store Coins" reads "Store Coins from the store" after
// a price refresh.
nlohmann::json Known(const std::string& storeId, double price, const std::string& title) {
    return {{"id", storeId},
            {"price", price},
            {"isoCurrencyCode", "USD"},
            {"title", title},
            {"description", title + " from the store"}};
}

class IAPProviderTest : public testing_support::StoreFixture {
  protected:
    // The assets are written in the constructor and read at start-up, so a test can replace either
    // of them in its body as long as it does so before Start.
    IAPProviderTest() {
        // The one product here that is paid in coins. It shows that the in-app provider also sells
        // in-game products, and it must stay out of what is registered with the store.
        nlohmann::json gems = {
            {"id", "gems"},
            {"priceType", "InGame"},
            {"priceBlock", {{"Amount", 100}, {"Currency", "Coin"}}},
            {"listOfProductBlocks", {{{"type", "Currency"}, {"subType", "Gem"}, {"amount", 5}}}}};
        WriteAsset(
            "ProductCollection",
            {{"ProductCollections",
              {{{"productStoreType", "Currency"},
                {"ListOfProductBlocks",
                 {StoreProduct("coins", "coins_gp", 500), StoreProduct("coins2", "coins2_gp", 1000), gems,
                  StoreProduct("ghost", "unknown_gp", 1), StoreProduct("owned", "owned_gp", 50)}}}}}});
        // "unknown_gp" is left out, which makes "ghost" a product the catalogue offers but the
        // store does not know.
        WriteAsset("Purchasing/StoreProducts",
                   {{"Products",
                     {Known("coins_gp", 0.99, "Store Coins"), Known("coins2_gp", 1.99, "More Coins"),
                      Known("owned_gp", 2.99, "Owned")}}});
    }

    // Starts up with the in-app provider; records the floating texts.
    void Start(int maxFrames = 600) {
        // A failed ASSERT in a helper leaves the helper, not the test: the subscription below is
        // then skipped and the test body goes on.
        ASSERT_TRUE(StartUp(Config(ProductManagementProviderEnums::IAPProductManagementProvider), maxFrames));
        // Subscribing has to wait until start-up has succeeded, so texts floated during start-up
        // are missing from floats. The tests of deliveries at start-up depend on this.
        Locator().EventManager()->Subscribe<Events::OnFloatingTextAnimationStart>(
            [this](const Events::OnFloatingTextAnimationStart& e) {
                EXPECT_EQ(e.floatingTextType, FloatingTextType::MoveUpAndHide);
                floats.push_back(e.text);
            });
    }
    // Returns the provider's own entry by reference, so a test can read refreshed prices and also
    // change a limit in place. The pointer is dereferenced unchecked: the id must be in the
    // catalogue.
    ListOfProductBlock& Catalogue(const std::string& id) {
        ProductBlockType type{};
        return *Products().GetProductBlock(id, type);
    }
    // The history is a list of maps from a product key to its purchases. The result is 0 both for
    // a key without an entry and for the empty entry that a mere check leaves behind, so 0 means
    // "nothing bought", not "not looked at".
    size_t Records(const std::string& key) {
        for (const auto& entry :
             *Data().GetData<StoreTransactionHistoryList>(GameDataType::StoreTransactionHistory)) {
            if (auto it = entry.find(key); it != entry.end()) {
                return it->second.size();
            }
        }
        return 0;
    }

    // Counts add up when one object is passed to several purchases, which some tests use to total
    // them.
    struct Calls {
        int complete = 0;
        int failed = 0;
    };
    // The callbacks hold a reference to the caller's object, because a store purchase is answered
    // frames later. That object must outlive the answer, and the copy returned here shows just
    // what happened during the call itself.
    Calls Buy(const std::string& id, Calls& calls) {
        Products().Purchase(
            id, [&calls] { ++calls.complete; }, [&calls] { ++calls.failed; });
        return calls;
    }

    std::vector<std::string> floats;
};

// With no product to register there is nothing to start the service for, so nothing signals
// readiness and start-up goes on when the 5000 ms limit is reached.
TEST_F(IAPProviderTest, WithoutStoreProductsTheServiceIsNotStartedAndTheWaitRunsOut) {
    WriteAsset("ProductCollection",
               {{"ProductCollections",
                 {{{"productStoreType", "Currency"},
                   {"ListOfProductBlocks",
                    {{{"id", "gems"}, {"priceType", "InGame"}, {"priceBlock", {{"Amount", 100}}}}}}}}}});
    double started = clock.NowMs();
    Start();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No IAP Product Found"));
    EXPECT_EQ(Purchasing::InitializeCallCount(), 0);
    // The environment is set even though purchasing itself was not started.
    EXPECT_EQ(services::GameServices::EnvironmentName(), "production");
    EXPECT_EQ(log.Count(LogLevel::Error, "IAP Initialize Timeout"), 1u);
    EXPECT_GE(clock.NowMs() - started, 5000.0);
    // The upper bound leaves 100 ms for the frames around the limit; a second wait or a retry
    // would go past it.
    EXPECT_LT(clock.NowMs() - started, 5100.0);
    EXPECT_EQ(Catalogue("gems").priceBlock.Amount, 100.0f);
}

TEST_F(IAPProviderTest, ServiceReadyAfter1200MsGivesStorePricesBeforeStartUpContinues) {
    // Well inside the 5000 ms limit, so no time-out error may be logged.
    Purchasing::SetInitializeDelayMs(1200);
    double started = clock.NowMs();
    Start();
    // Start-up must go on soon after the service answers at 1200 ms rather than sit out the whole
    // limit.
    EXPECT_LT(clock.NowMs() - started, 1300.0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const ListOfProductBlock& coins = Catalogue("coins");
    EXPECT_EQ(coins.priceBlock.Amount, 0.99f);
    // The refresh replaces the editor's "EUR" with the store's ISO currency code.
    EXPECT_EQ(coins.priceBlock.AmountString, "USD");
    EXPECT_EQ(coins.name, "Store Coins");
    EXPECT_EQ(coins.description, "Store Coins from the store");
    // Unknown to the store: the editor's values stay.
    const ListOfProductBlock& ghost = Catalogue("ghost");
    EXPECT_EQ(ghost.priceBlock.Amount, 5.0f);
    EXPECT_EQ(ghost.name, "editor ghost");
    // Every IAP product was registered with its store id.
    ASSERT_TRUE(Purchasing::LastConfiguration());
    // Four are coins, coins2, ghost and owned. Ghost counts although the store does not know it,
    // and gems does not, being paid in coins.
    EXPECT_EQ(Purchasing::LastConfiguration()->products().size(), 4u);
    EXPECT_EQ(Purchasing::LastConfiguration()->store(), services::AppStore::GooglePlay);
}

// One session runs through the possible outcomes in turn. The balances carry over from step to
// step and the order of the floated texts is compared at the end, so moving a purchase changes
// later expectations.
TEST_F(IAPProviderTest, StorePurchasesGiveRecordAndFloatTheirOutcome) {
    Start();
    Calls coins;
    Buy("coins", coins);
    EXPECT_EQ(Purchasing::StartedPurchases(), std::vector<std::string>{"coins_gp"});
    // The request has reached the store by its store id, but the answer needs frames to arrive:
    // nothing may be reported before Steps.
    EXPECT_EQ(coins.complete, 0);
    Steps(5);
    EXPECT_EQ(coins.complete, 1);
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f);
    EXPECT_EQ(Records("coins"), 1u);
    // The text searched for stops after the amount because the time and transaction id that follow
    // vary.
    EXPECT_NE(Saved().find(R"("coins":[{"Amount":1,)"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Purchased product coins_gp."));
    EXPECT_EQ(Purchasing::ConfirmedPurchases(), std::vector<std::string>{"coins_gp"});

    // Unknown to the store.
    Calls ghost;
    Buy("ghost", ghost);
    EXPECT_TRUE(log.Contains(
        LogLevel::Info,
        "BuyProduct FAIL. Not purchasing product, either is not found or is not available for purchase"));
    // No frames are run here: a product the store does not know is refused within the call.
    EXPECT_EQ(ghost.failed, 1);

    // Paid in game currency through the payer, with the same messages.
    Calls gems;
    // The 500 coins from the first purchase pay for this one: 100 go, 5 gems come, and the
    // callback runs at once.
    Buy("gems", gems);
    // Emptying the balance makes the same purchase fail for lack of coins, so the gems stay at 5
    // instead of reaching 10.
    Exchange().ForceExchange("Coin", 0);
    Buy("gems", gems);
    EXPECT_EQ(gems.complete, 1);
    EXPECT_EQ(gems.failed, 1);
    EXPECT_EQ(Exchange().GetExchange("Gem", 0), 5.0f);

    // A refusal by the store.
    Purchasing::RefusePurchase("coins2_gp", services::PurchaseFailureReason::UserCancelled);
    Calls cancelled;
    Buy("coins2", cancelled);
    Steps(5);
    EXPECT_EQ(cancelled.failed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Failed to purchase coins2_gp because UserCancelled"));
    // A refused purchase may leave the empty entry made by the check, but no record in it.
    EXPECT_EQ(Records("coins2"), 0u);

    // In order: coins bought, ghost refused, gems bought, gems unaffordable, coins2 cancelled.
    EXPECT_EQ(floats, (std::vector<std::string>{"Purchase Succeed!", "Purchase Failed!", "Purchase Succeed!",
                                                "Purchase Failed!", "Purchase Failed!"}));
}

// A product the store flags as restored is already paid for, so the first tap gives it without
// starting a store purchase. The record made then is what keeps later taps from giving it again.
TEST_F(IAPProviderTest, RestoredProductIsGivenOnceAndThenReadsAsPurchased) {
    Purchasing::FlagRestored("owned_gp");
    Start();
    Calls owned;
    Buy("owned", owned);
    // Complete without running a frame, since no answer from the store is needed.
    EXPECT_EQ(owned.complete, 1);
    EXPECT_EQ(Data().GetData<StateMap>(GameDataType::State)->at("IAPCounter"), 1u);
    EXPECT_NE(Saved().find("\"IAPCounter\":1"), std::string::npos);
    EXPECT_EQ(Records("owned"), 1u);
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 50.0f);
    EXPECT_EQ(log.Count(LogLevel::Info, "Restored Purchased"), 1u);
    EXPECT_TRUE(Purchasing::StartedPurchases().empty());
    EXPECT_EQ(floats, std::vector<std::string>{"Purchase Succeed!"});

    // Once recorded, a tap gives nothing and the product shows as bought.
    EXPECT_EQ(Products().CanPurchase("owned").first, PurchaseCheckResult::AlreadyPurchased);
    for (int tap = 0; tap < 4; ++tap) {
        Buy("owned", owned);
    }
    // One from the restoration and four from the taps: a refused check also reports through
    // onComplete, so a completed callback alone does not prove that something was given.
    EXPECT_EQ(owned.complete, 5);
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 50.0f);
    EXPECT_EQ(Records("owned"), 1u);
    EXPECT_EQ(Data().GetData<StateMap>(GameDataType::State)->at("IAPCounter"), 1u);
    EXPECT_EQ(floats.back(), "Not Available!");
}

TEST_F(IAPProviderTest, ARestorationRecordedInAnEarlierRunGivesNothing) {
    // Stands for the document an earlier run left: the restoration is counted and "owned" has its
    // record. It has to be in place before Start loads the game data.
    engine::PlayerPrefs::SetString(
        "PlayerPrefsData.key",
        R"({"State":{"IAPCounter":1},"StoreTransactionHistory":[{"owned":[{"Amount":1,)"
        R"("TransactionTime":"2024-04-30T09:00:00+02:00"}]}]})");
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SetDirectory(dir / "prefs");
    // The store goes on flagging the product in each run, so the saved record has to prevent a
    // second gift.
    Purchasing::FlagRestored("owned_gp");
    Start();
    EXPECT_EQ(Products().CanPurchase("owned").first, PurchaseCheckResult::AlreadyPurchased);
    Calls owned;
    Buy("owned", owned);
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 0.0f);
    EXPECT_EQ(Data().GetData<StateMap>(GameDataType::State)->at("IAPCounter"), 1u);
    // A refused check floats "Not Available!" and reports through onComplete.
    EXPECT_EQ(owned.complete, 1);
    EXPECT_EQ(floats, std::vector<std::string>{"Not Available!"});
}

// One store purchase can be open at a time. The second is refused within the call and must neither
// reach the store nor disturb the callbacks of the first.
TEST_F(IAPProviderTest, SecondStorePurchaseBeforeTheAnswerFailsAtOnce) {
    Start();
    Calls first, second;
    Buy("coins", first);
    Buy("coins2", second);
    EXPECT_EQ(second.failed, 1);
    EXPECT_EQ(floats, std::vector<std::string>{"Purchase Failed!"});
    Steps(10);
    EXPECT_EQ(first.complete, 1);
    EXPECT_EQ(first.failed, 0);
    EXPECT_EQ(second.complete, 0);
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f);
    EXPECT_EQ(Records("coins"), 1u);
    EXPECT_EQ(Records("coins2"), 0u);
    // Just the first id: the refused purchase was stopped before the store was asked.
    EXPECT_EQ(Purchasing::StartedPurchases(), std::vector<std::string>{"coins_gp"});
    // The next purchase goes through once the first has been answered.
    Buy("coins2", second);
    Steps(10);
    EXPECT_EQ(second.complete, 1);
    // 500 from coins and 1000 from coins2. The earlier refusal gave nothing and left no block
    // behind.
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 1500.0f);
}

TEST_F(IAPProviderTest, AStorePurchaseWithoutAnAnswerFailsAfterAMinuteAndFreesTheStore) {
    Start();
    Purchasing::HoldAnswers();
    Calls first;
    Buy("coins", first);
    // 59 one-second steps stay just under the minute; the two after them reach 61 seconds and
    // cross it, with a second of slack on either side.
    Steps(59, 1.0f);
    EXPECT_EQ(first.failed, 0);
    EXPECT_TRUE(floats.empty());
    Steps(2, 1.0f);
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(first.complete, 0);
    EXPECT_EQ(floats, std::vector<std::string>{"Purchase Failed!"});

    // Its late answer is a delivery nobody waits for: given, without the purchase limits
    // (it is paid), recorded and confirmed, with no callback of the failed purchase.
    Catalogue("coins").availableCount = 0;
    // The delivery is handled inside this call, without further frames.
    Purchasing::ReleaseAnswers();
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f);
    EXPECT_EQ(Records("coins"), 1u);
    EXPECT_EQ(Purchasing::ConfirmedPurchases(), std::vector<std::string>{"coins_gp"});
    EXPECT_EQ(first.complete, 0);
    // The player sees both texts: the failure at the time-out and the success when the late
    // delivery is given.
    EXPECT_EQ(floats, (std::vector<std::string>{"Purchase Failed!", "Purchase Succeed!"}));

    // The store takes purchases again.
    Calls second;
    Buy("coins2", second);
    Steps(5);
    EXPECT_EQ(second.complete, 1);
    EXPECT_EQ(Purchasing::StartedPurchases(), (std::vector<std::string>{"coins_gp", "coins2_gp"}));
    // Its own time-out has nothing left to fail.
    Steps(61, 1.0f);
    EXPECT_EQ(second.failed, 0);
    EXPECT_EQ(first.failed, 1);
}

// A product with two contents must count as one purchase: one answer, one text, one record, one
// confirmation.
TEST_F(IAPProviderTest, AStoreBundleIsOnePurchaseWithItsTransactionId) {
    nlohmann::json bundle = StoreProduct("bundle", "bundle_gp", 300);
    bundle["listOfProductBlocks"].push_back({{"type", "Currency"}, {"subType", "Gem"}, {"amount", 20}});
    // Chosen to expose a record per content: two records would use up the limit of 2, and the
    // CanPurchase check below would no longer give Success.
    bundle["availableCount"] = 2;
    nlohmann::json category = {{"productStoreType", "Item"}, {"ListOfProductBlocks", {bundle}}};
    WriteAsset("ProductCollection", {{"ProductCollections", {category}}});
    WriteAsset("Purchasing/StoreProducts", {{"Products", {Known("bundle_gp", 1.99, "Bundle")}}});
    Start();
    Calls calls;
    Buy("bundle", calls);
    Steps(5);
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(floats, std::vector<std::string>{"Purchase Succeed!"});
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 300.0f);
    EXPECT_EQ(Exchange().GetExchange("Gem", 0), 20.0f);
    EXPECT_EQ(Records("bundle"), 1u);
    EXPECT_EQ(Products().CanPurchase("bundle").first, PurchaseCheckResult::Success);
    // Must stop the test on failure, because the next check reads element 0.
    ASSERT_EQ(Purchasing::ConfirmedTransactions().size(), 1u);
    // The leading comma and closing brace in the text require the transaction id to be the last
    // member of the record, after other members.
    EXPECT_NE(SavedMember("StoreTransactionHistory")
                  .find(",\"TransactionId\":\"" + Purchasing::ConfirmedTransactions()[0] + "\"}"),
              std::string::npos);
}

// The stand-in store's ids follow a count kept in the device's preferences: two purchases get
// two ids, and the next run on the same directory goes on from the saved count.
TEST_F(IAPProviderTest, TransactionIdsNeverRepeatAndGoOnFromTheSavedCount) {
    WriteAsset("ProductCollection",
               {{"ProductCollections",
                 {{{"productStoreType", "Item"},
                   {"ListOfProductBlocks", {StoreProduct("coins", "coins_gp", 500)}}}}}});
    WriteAsset("Purchasing/StoreProducts", {{"Products", {Known("coins_gp", 0.99, "Coins")}}});
    // The count is kept as text. Starting from "41", the two purchases must get 42 and 43, and
    // "43" must be what is stored afterwards.
    engine::PlayerPrefs::SetString("Purchasing.LastTransaction", "41");
    Start();
    Calls calls;
    Buy("coins", calls);
    // The first purchase has to be answered before the second starts, or the second would be
    // refused at once.
    Steps(5);
    Buy("coins", calls);
    Steps(5);
    EXPECT_EQ(Purchasing::ConfirmedTransactions(), (std::vector<std::string>{"GPA.0000-42", "GPA.0000-43"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("Purchasing.LastTransaction"), "43");
}

// What the store delivers at start-up was paid while the game was closed or killed.
TEST_F(IAPProviderTest, DeliveriesNoPurchaseStartedAreGivenOnceAndConfirmedAfterTheSave) {
    Purchasing::DeliverAtStart("coins2_gp", "T-1");
    Purchasing::DeliverAtStart("retired_gp", "T-2");
    Start();
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 1000.0f);
    EXPECT_EQ(Records("coins2"), 1u);
    EXPECT_NE(SavedMember("StoreTransactionHistory").find(R"("TransactionId":"T-1")"), std::string::npos);
    // T-2 must be missing: confirming it would tell the store that a product was handed over which
    // the game could not give.
    EXPECT_EQ(Purchasing::ConfirmedTransactions(), std::vector<std::string>{"T-1"});
    EXPECT_EQ(log.Count(LogLevel::Info, "Purchased product retired_gp is not in the catalogue; it is left "
                                        "unconfirmed for the store to deliver again"),
              1u);
    EXPECT_EQ(floats.size(), 0u) << "the floating texts were not yet watched";
}

// The transaction id in the history is what identifies a repeated delivery. Without that
// comparison the player would have 2000 coins and two records.
TEST_F(IAPProviderTest, ADeliveryGivenBeforeItsConfirmationIsOnlyConfirmed) {
    // Killed after the save that gave T-1 and before it was confirmed: the store delivers
    // it again at the next start.
    engine::PlayerPrefs::SetString(
        "PlayerPrefsData.key",
        R"({"ExchangeData":{"Coin":{"Type":"System.Single, mscorlib, Version=4.0.0.0, Culture=neutral, )"
        R"(PublicKeyToken=b77a5c561934e089","value":"1000.0"}},"StoreTransactionHistory":[{"coins2":[)"
        R"({"Amount":1,"TransactionTime":"2024-04-30T09:00:00+02:00","TransactionId":"T-1"}]}]})");
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SetDirectory(dir / "prefs");
    Purchasing::DeliverAtStart("coins2_gp", "T-1");
    Start();
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 1000.0f);
    EXPECT_EQ(Records("coins2"), 1u);
    // The confirmation still has to go out, or the store would deliver T-1 at the next start too.
    EXPECT_EQ(Purchasing::ConfirmedTransactions(), std::vector<std::string>{"T-1"});
}

// Confirmation depends on a successful save. Confirming first would lose a paid product if the
// game ended before the next save, as the store would not deliver it again.
TEST_F(IAPProviderTest, ADeliveryWhoseSaveFailsIsNotConfirmed) {
    Start();
    Purchasing::HoldAnswers();
    Calls calls;
    Buy("coins", calls);
    Steps(5);
    {
        // Lives for this block alone, so the answer has to be released inside it for the save to
        // fail.
        testing_support::FullDisk full;
        Purchasing::ReleaseAnswers();
    }
    EXPECT_TRUE(Purchasing::ConfirmedPurchases().empty());
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f) << "kept in memory for the next save";
    // The player's purchase still counts as done: the failed save holds back the confirmation, not
    // the callback.
    EXPECT_EQ(calls.complete, 1);
}

// The parameter is an index from 0 to 2, used for the expected message, the kind of failure and
// the test's name, so these must keep the same order.
class IAPStartFailure : public IAPProviderTest, public testing::WithParamInterface<int> {};

TEST_P(IAPStartFailure, LogsTheReasonWaitsOutTheLimitAndStorePurchasesFail) {
    // Whole log lines, compared exactly including their "\r\n" breaks. The empty one marks the
    // case where the service gives no answer and so no reason to log.
    const std::string errors[] = {"Error initializing IAP because of AppNotKnown without Message.\r\n Show a "
                                  "message to the player depending "
                                  "on the error",
                                  "Error initializing IAP because of PurchasingUnavailable\r\nno billing\r\n "
                                  "Show a message to the player "
                                  "depending on the error",
                                  ""};
    switch (GetParam()) {
    case 0:
        Purchasing::FailInitialization(services::InitializationFailureReason::AppNotKnown);
        break;
    case 1:
        Purchasing::FailInitialization(services::InitializationFailureReason::PurchasingUnavailable,
                                       "no billing");
        break;
    default:
        Purchasing::NeverInitialize();
        break;
    }
    Start();
    const std::string& error = errors[GetParam()];
    // The time-out is logged in each case; a reported failure adds its own line and does not
    // shorten the wait.
    EXPECT_EQ(log.Count(LogLevel::Error), error.empty() ? 1u : 2u);
    if (!error.empty()) {
        EXPECT_EQ(log.Count(LogLevel::Error, error), 1u);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "IAP Initialize Timeout"), 1u);
    // One warning for each of the four IAP products in the catalogue: the price refresh still goes
    // over them without a working service.
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "IAPManager is not initialized yet. Caller GetProductList will initialize it."),
              4u);
    // With no store prices to take over, the editor's value stays.
    EXPECT_EQ(Catalogue("coins").priceBlock.Amount, 5.0f);
    Calls calls;
    Buy("coins", calls);
    // Fails within the call; a purchase must not wait for a service that did not start.
    EXPECT_EQ(calls.failed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "IAPManager is not initialized yet."));
    EXPECT_EQ(floats, std::vector<std::string>{"Purchase Failed!"});
}

// googletest needs unique names made of letters, digits or underscores. The array is indexed by
// the parameter, so a new value needs a name here as well as a message in the test.
std::string ReasonName(const testing::TestParamInfo<int>& row) {
    constexpr const char* Names[] = {"AppNotKnown", "PurchasingUnavailable", "NoAnswer"};
    return Names[row.param];
}

INSTANTIATE_TEST_SUITE_P(Reasons, IAPStartFailure, testing::Values(0, 1, 2), ReasonName);

TEST_F(IAPProviderTest, SecondInitializeChangesNothingAndCallsNothingBack) {
    Start();
    // A separate provider beside the one Start set up, so the test can watch the ready callback of
    // both Initialize calls directly.
    IAPProductManagementProvider provider;
    int ready = 0;
    provider.Initialize([&] { ++ready; });
    // Readiness may take some frames. The loop ends at the first callback and gives up after 30.
    for (int i = 0; i < 30 && ready == 0; ++i) {
        Step();
    }
    ASSERT_EQ(ready, 1);
    // Taken as a baseline because the service was already initialized during Start; what matters
    // is that the number does not grow.
    int starts = Purchasing::InitializeCallCount();
    auto* catalogue = provider.GetProductCollections();
    provider.Initialize([&] { ++ready; });
    // Leaves plenty of frames for a late callback or a time-out of the second call to show itself.
    Steps(400);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Purchasing::InitializeCallCount(), starts);
    EXPECT_EQ(provider.GetProductCollections(), catalogue);
}

} // namespace
