// The catalogue records and lookups, and the giver, payer and requirement services with the
// installer's store lists.
#include "StoreFixture.h"
#include "content/store/ProductIcons.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/store/givers/GiverService.h"
#include "game/store/givers/ProductBlockTypeGiverTuple.h"
#include "game/store/payers/PayerService.h"
#include "game/store/payers/PriceTypeGiverTuple.h"
#include "game/store/product/CurrencyExtension.h"
#include "game/store/product/ProductCollection.h"
#include "game/store/requirements/RequirementService.h"

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// Every product costs 100 Coin unless changed, so tests by price type can count on all of them
// being InGame. The default contents are an explicit empty array, because a default-constructed
// json would be null.
nlohmann::json Product(const std::string& id, const std::string& name,
                       nlohmann::json contents = nlohmann::json::array()) {
    return {{"id", id},
            {"name", name},
            {"priceType", "InGame"},
            {"priceBlock", {{"Amount", 100}, {"Currency", "Coin"}}},
            {"listOfProductBlocks", contents}};
}

class CatalogueTest : public testing_support::StoreFixture {
  protected:
    void SetUp() override {
        // The asset is written before StartUp so that the game starts with it. Id "a" appears in
        // two categories, and two categories have the type Item, one written by name and one as
        // the number 1; the lookups below depend on both duplicates.
        WriteAsset("ProductCollection",
                   {{"ProductCollections",
                     {{{"productStoreType", "Currency"},
                       {"ListOfProductBlocks", {Product("a", "first a"), Product("b", "b")}}},
                      {{"productStoreType", "Item"},
                       {"ListOfProductBlocks",
                        {Product("a", "second a"),
                         Product("c", "c", {{{"type", 0}, {"subType", "Coin"}, {"amount", 5}}})}}},
                      {{"productStoreType", 1}, {"ListOfProductBlocks", {Product("d", "d")}}}}}});
        ASSERT_TRUE(StartUp());
    }
};

TEST_F(CatalogueTest, LookupsFindTheFirstMatchInCatalogueOrder) {
    ProductBlockType storeType{};
    // `storeType` is an output that the search fills in. "a" is also sold under Item, but the
    // search stops at the Currency category.
    ListOfProductBlock* a = Products().GetProductBlock("a", storeType);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "first a");
    EXPECT_EQ(storeType, ProductBlockType::Currency);
    EXPECT_EQ(Products().GetProductBlock("c", storeType)->listOfProductBlocks.at(0).amount, 5.0f);
    EXPECT_EQ(storeType, ProductBlockType::Item);
    // No match leaves the last category's type.
    EXPECT_EQ(Products().GetProductBlock("A", storeType), nullptr);
    EXPECT_EQ(storeType, ProductBlockType::Item);

    // The first category of a type, the catalogue's own list.
    auto* items = Products().GetProductBlocks(ProductBlockType::Item);
    ASSERT_NE(items, nullptr);
    // The two entries are "a" and "c". Product "d" sits in a second Item category, which is not
    // merged in.
    EXPECT_EQ(items->size(), 2u);
    // The address is compared, so callers get the live list: changing it changes the catalogue.
    EXPECT_EQ(items, &(*Products().GetProductCollections())[1].ListOfProductBlocks);
    EXPECT_EQ(Products().GetProductBlocks(ProductBlockType::Skin), nullptr);
    // The price lookup spans all categories and keeps duplicates: a, b, a, c and d make five.
    EXPECT_EQ(Products().GetProductBlocks(PriceType::InGame).size(), 5u);
    EXPECT_TRUE(Products().GetProductBlocks(PriceType::IAP).empty());
}

TEST_F(CatalogueTest, IconsComeFromTheirPathAndAMissingOneGivesNothing) {
    // The path is made of the type's and the subtype's names, so renaming either enum member would
    // also move its icon.
    engine::Resources::RegisterSprite("ProductIcons/Currency/Coin",
                                      engine::Sprite("coin", engine::SpriteShape::Circle));
    const engine::Sprite* coin =
        Products().GetProductIcon(ProductBlockType::Currency, ProductBlockSubType::Coin);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "coin");
    // Clearing the log first means that any entry found below came from the lookup of the missing
    // icon.
    log.Clear();
    EXPECT_EQ(Products().GetProductIcon(ProductBlockType::Currency, ProductBlockSubType::Gem), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Catalogue, CurrencyNamesAndTheEditorChoiceList) {
    EXPECT_EQ(CurrencyExtension::GetString(Currency::Gem), "Gem");
    EXPECT_EQ(CurrencyExtension::GetString(Currency::Rewarded), "Rewarded");
    EXPECT_EQ(CurrencyExtension::GetCurrency("Energy"), Currency::Energy);

    using Choices = std::vector<std::pair<std::string, ProductBlockSubType>>;
    EXPECT_EQ(ProductBlock(ProductBlockType::Currency, ProductBlockSubType::Coin, 1).GetSubtypeValues(),
              (Choices{{"Gem", ProductBlockSubType::Gem},
                       {"Coin", ProductBlockSubType::Coin},
                       {"None", ProductBlockSubType::None}}));
    // A type without subtypes still yields three entries, "None" repeated, and not a shorter list.
    EXPECT_EQ(ProductBlock(ProductBlockType::Item, ProductBlockSubType::None, 1).GetSubtypeValues(),
              (Choices{{"None", ProductBlockSubType::None},
                       {"None", ProductBlockSubType::None},
                       {"None", ProductBlockSubType::None}}));
}

// Reads a catalogue holding only `product` and expects it refused with `part` in the error.
void ExpectRefused(const char* product, const char* part) {
    SCOPED_TRACE(product);
    // The product is spliced in as raw text, so a number such as 4e54 goes through the parser just
    // as a catalogue file would deliver it.
    const auto json = nlohmann::json::parse(
        std::string(R"({"ProductCollections": [{"ListOfProductBlocks": [)") + product + "]}]}");
    try {
        json.get<ProductCollection>();
        // ADD_FAILURE records the failure without throwing, so the catch below is reached only by
        // the reader's own exception.
        ADD_FAILURE() << "read without an error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
}

// A number too large for its member is refused with the member named, never cast (which is
// undefined behaviour, and what a fuzzer found).
TEST(Catalogue, NumbersOutOfRangeAreRefusedWithTheirMember) {
    struct Row {
        const char* product;
        const char* member;
    };
    // All four numbers are finite doubles, so parsing succeeds and the refusal has to come from
    // the conversion to the member. For example, 1e20 is above the largest 64-bit integer, about
    // 1.8e19.
    for (const Row& row : {Row{R"({"id": "a", "availableCount": 4e54})", "availableCount"},
                           Row{R"({"id": "a", "priceBlock": {"Amount": 1e300}})", "Amount"},
                           Row{R"({"id": "a", "priceType": 1e20})", "priceType"},
                           Row{R"({"id": "a", "productType": -1e40})", "productType"}}) {
        ExpectRefused(row.product, row.member);
    }
}

// A negative amount would take coins away, a negative price pay the player, and a window past
// 100 years overflows the time of its end (about 9.2e11 s) or reads as none (1e30).
TEST(Catalogue, NegativeAmountsAndPricesAndEndlessWindowsAreRefused) {
    struct Row {
        const char* product;
        const char* message;
    };
    // The limit of 3155760000 seconds is 100 years of 365.25 days: 100 * 365.25 * 86400. The
    // messages print numbers in JSON form, so 9.3e11 comes back as 930000000000.0 and 1e30 as
    // 1e+30.
    for (const Row& row :
         {Row{R"({"id": "a", "listOfProductBlocks": [{"type": "Currency", "amount": -500}]})",
              "amount: -500 is below 0"},
          Row{R"({"id": "a", "priceBlock": {"Amount": -0.99}})", "Amount: -0.99 is below 0"},
          Row{R"({"id": "a", "availableTime": 9.3e11})",
              "availableTime: 930000000000.0 is more than 3155760000"},
          Row{R"({"id": "a", "availableTime": 1e30})",
              "availableTime: 1e+30 is more than 3155760000 seconds"}}) {
        ExpectRefused(row.product, row.message);
    }
    // The edges are read: nothing given away, no window, and a window of 100 years.
    const auto json = nlohmann::json::parse(
        R"({"ProductCollections": [{"ListOfProductBlocks": [{"id": "a", "priceBlock": {"Amount": 0},
            "listOfProductBlocks": [{"type": "Currency", "amount": 0}], "availableTime": -1},
            {"id": "b", "availableTime": 3155760000}]}]})");
    // A refused edge would throw here and fail the test. The window of -1 is accepted, unlike a
    // negative amount or price, because it stands for no window.
    const auto catalogue = json.get<ProductCollection>();
    // Floats are 256 apart at this size, so both sides round to 3155760128. That is above the
    // limit, so a check made in double precision after narrowing would refuse this edge; the
    // number has to be tested before it becomes a float.
    EXPECT_EQ(catalogue.ProductCollections[0].ListOfProductBlocks[1].availableTime, 3155760000.0f);
}

// The shipped catalogue: categories of distinct types, only currency contents, icons registered.
TEST(Catalogue, ShippedCatalogueSellsOnlyCurrencyAndEveryIconIsRegistered) {
    engine::Application app;
    // The icons have to be registered before the loop, which looks each one up by its path.
    content::RegisterProductIcons();
    const auto* catalogue = engine::Resources::Load<ProductCollection>("ProductCollection");
    ASSERT_NE(catalogue, nullptr);
    std::set<ProductBlockType> types;
    bool limited = false, windowed = false, unavailable = false;
    for (const ProductTypeBlock& category : catalogue->ProductCollections) {
        // insert reports false for a type seen before. Types must be distinct because the lookup
        // by type returns only the first matching category, which would hide the products of a
        // second one.
        EXPECT_TRUE(types.insert(category.productStoreType).second);
        for (const ListOfProductBlock& product : category.ListOfProductBlocks) {
            // Without this check, a product with no contents would pass the loop below untested.
            EXPECT_FALSE(product.listOfProductBlocks.empty()) << product.id;
            for (const ProductBlock& item : product.listOfProductBlocks) {
                EXPECT_EQ(item.type, ProductBlockType::Currency) << product.id;
            }
            EXPECT_NE(product.priceType, PriceType::Rewarded) << product.id;
            // The three flags gather over the whole catalogue. A product counts as limited only if
            // it is sold once and has no window; one with both a count of 1 and a positive window
            // sets `windowed` instead.
            limited |= product.availableCount == 1 && product.availableTime <= 0;
            windowed |= product.availableTime > 0;
            unavailable |= !product.isAvailable;
            EXPECT_NE(engine::Resources::FindSprite(product.icon), nullptr)
                << product.id << ": " << product.icon;
        }
    }
    // The shipped data must keep at least one product of each kind; removing the last one fails
    // here even if the rest is valid.
    EXPECT_TRUE(limited && windowed && unavailable);
    EXPECT_EQ(types.count(ProductBlockType::NoAds), 0u);
}

// ---- givers, payers, requirements ----

class ServicesTest : public testing_support::StoreFixture {
  protected:
    void SetUp() override {
        // The handler can be added only once the game has started. It shares `order` with the
        // tests' own callbacks, which shows how announcements and completions interleave.
        ASSERT_TRUE(StartUp());
        Exchange().AddOnExchange(
            [this](const std::string& key, const std::any&) { order.push_back("exchange " + key); });
    }
    std::vector<std::string> order;
};

TEST_F(ServicesTest, GiveRunsOnCompleteOncePerItemAfterItsOwnItem) {
    int completes = 0;
    // An empty list still completes, once, so a caller waiting for the callback is not left
    // hanging.
    GiverService::Give(
        {}, [&] { ++completes; }, nullptr);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "Giver not found"));

    // Each item is saved before it is announced: two saves, the first with the coins only.
    std::vector<std::string> savedAtAnnouncement;
    // This handler reads the saved text at the moment of each announcement, which shows what had
    // reached storage by then.
    Exchange().AddOnExchange([this, &savedAtAnnouncement](const std::string&, const std::any&) {
        savedAtAnnouncement.push_back(SavedMember("ExchangeData"));
    });
    std::vector<ProductBlock> items = {{ProductBlockType::Currency, ProductBlockSubType::Coin, 10},
                                       {ProductBlockType::Currency, ProductBlockSubType::Gem, 5}};
    GiverService::Give(
        items, [&] { order.push_back("complete"); }, nullptr);
    // Two items give two completions, each right after its own announcement. A caller that wants
    // to act once for the whole list has to count them.
    EXPECT_EQ(order, (std::vector<std::string>{"exchange Coin", "complete", "exchange Gem", "complete"}));
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 10.0f);
    EXPECT_EQ(Exchange().GetExchange("Gem", 0), 5.0f);
    ASSERT_EQ(savedAtAnnouncement.size(), 2u);
    // The first snapshot holds Coin and no Gem, so the second item had not been applied when the
    // first was announced.
    EXPECT_NE(savedAtAnnouncement[0].find(R"("Coin":{)"), std::string::npos);
    EXPECT_EQ(savedAtAnnouncement[0].find(R"("Gem")"), std::string::npos);
    EXPECT_NE(savedAtAnnouncement[1].find(R"("Gem":{)"), std::string::npos);

    // A kind without a giver fails its item.
    int fails = 0;
    // With no giver for Skin, the failure callback runs and the miss is logged as information, not
    // as an error.
    GiverService::Give({{ProductBlockType::Skin, ProductBlockSubType::None, 1}}, nullptr, [&] { ++fails; });
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Giver not found for Skin"));
}

TEST_F(ServicesTest, InGamePriceIsPaidWhenTheBalanceCoversItExactly) {
    ListOfProductBlock product;
    product.priceType = PriceType::InGame;
    product.priceBlock.Amount = 100;
    product.priceBlock.Currency = Currency::Coin;
    struct Row {
        float balance;
        bool paid;
        float after;
    };
    for (Row row : {Row{100.0f, true, 0.0f}, Row{99.5f, false, 99.5f}}) {
        SCOPED_TRACE(row.balance);
        // The balance is set by exchanging the difference, since the rows share one game: the
        // first adds 100 to 0, and after that payment the second adds 99.5 to 0.
        Exchange().DoExchange("Coin", row.balance - Exchange().GetExchange("Coin", 0));
        // Setting the balance announces an exchange too, so the record is cleared before the
        // payment under test.
        order.clear();
        int completes = 0, fails = 0;
        PayerService::Pay(
            product, [&] { ++completes; }, [&] { ++fails; });
        EXPECT_EQ(completes, row.paid ? 1 : 0);
        EXPECT_EQ(fails, row.paid ? 0 : 1);
        EXPECT_EQ(Exchange().GetExchange("Coin", 0), row.after);
        // A refused payment announces nothing and leaves the balance as it was.
        EXPECT_EQ(order.size(), row.paid ? 1u : 0u);
    }
    // The balance is still 99.5 from the second row, just short of 100. IAP answers true for the
    // same price without regard to the coins.
    EXPECT_FALSE(PayerService::CanPay(product.priceBlock, PriceType::InGame));
    EXPECT_TRUE(PayerService::CanPay(product.priceBlock, PriceType::IAP));
    // The in-app payer charges nothing for a product and refuses a bare price.
    int completes = 0, fails = 0;
    PayerService::Pay(
        product.priceBlock, PriceType::IAP, [&] { ++completes; }, [&] { ++fails; });
    // CanPay was true for this price and type, yet paying fails, so a true answer from CanPay does
    // not promise that Pay completes.
    EXPECT_EQ(fails, 1);
}

TEST_F(ServicesTest, LookupsAreCachedAndAMissingPayerIsLoggedEachTime) {
    IPayer* inGame = PayerService::GetPayer(PriceType::InGame);
    ASSERT_NE(inGame, nullptr);
    // Once found, the installer's list is not searched again.
    GameInstaller::Instance()->Payers.clear();
    EXPECT_EQ(PayerService::GetPayer(PriceType::InGame), inGame);
    // IAP was not asked for before the list was emptied, so no earlier lookup in this test can
    // supply it.
    EXPECT_EQ(PayerService::GetPayer(PriceType::IAP), nullptr);

    EXPECT_EQ(PayerService::GetPayer(PriceType::Rewarded), nullptr);
    // The second identical lookup logs again, which shows that only a payer that was found is
    // remembered.
    EXPECT_EQ(PayerService::GetPayer(PriceType::Rewarded), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Info, "Payer not found for Rewarded"), 2u);
    int fails = 0;
    ListOfProductBlock rewarded;
    rewarded.priceType = PriceType::Rewarded;
    // A missing payer ends in the failure callback; the null completion callback is not needed.
    PayerService::Pay(rewarded, nullptr, [&] { ++fails; });
    EXPECT_EQ(fails, 1);
}

TEST_F(ServicesTest, RequirementsTestInclusiveBounds) {
    auto& level = *Locator().LevelManager();
    // Indices 3 and 5 are the bounds themselves and pass; 2 and 6 lie just outside and fail.
    for (int index : {2, 3, 4, 5, 6}) {
        level.SetCurrentLevelIndex(index);
        EXPECT_EQ(RequirementService::Check({RequirementType::Level, 3, 5}), index >= 3 && index <= 5)
            << index;
    }
    Exchange().DoExchange("Gem", 20);
    // Every entry has to hold: 20 gems lie within 20 to 20, and the untouched coin balance of 0
    // lies within 0 to 0.
    EXPECT_TRUE(RequirementService::Check({{RequirementType::Gem, 20, 20}, {RequirementType::Coin, 0, 0}}));
    // Here Coin fails, as 0 is below 1, while Gem passes. The failing entry comes first, so a
    // result taken from the last entry alone would be wrong.
    EXPECT_FALSE(RequirementService::Check({{RequirementType::Coin, 1, 10}, {RequirementType::Gem, 20, 20}}));
    // No requirements counts as met. The vector type is spelled out because Check also accepts a
    // single requirement.
    EXPECT_TRUE(RequirementService::Check(std::vector<RequirementTypeValueTuple>{}));
}

TEST(InstallerLists, EntriesNameTheirAssetsAndBadOnesAreRefusedByName) {
    // A giver given as null is accepted and keeps its entry, whereas leaving the key out is
    // refused in the rows below. The type may be a number as well as a name.
    auto config = nlohmann::json{{"Givers", {{{"productBlockType", 0}, {"giver", nullptr}}}}}
                      .get<GameInstallerConfig>();
    ASSERT_EQ(config.Givers.size(), 1u);
    EXPECT_EQ(config.Givers[0]->giver, nullptr);

    struct Row {
        nlohmann::json json;
        std::string message;
    };
    // The rows cover an unknown enum name, an asset that does not exist, a missing key and a list
    // that is no array. The first three messages carry the entry's index, so the bad entry can be
    // found in a long list.
    const Row rows[] = {
        {{{"Payers", {{{"priceType", "Cash"}, {"payer", "BasicInGamePayer"}}}}},
         "Payers[0]: \"Cash\" is not a member of PriceType"},
        {{{"Requirements", {{{"requirementType", "Level"}, {"requirement", "Nope"}}}}},
         "Requirements[0]: no configuration asset named \"Nope\""},
        {{{"Givers", {{{"productBlockType", "Currency"}}}}},
         "Givers[0] must be an object with \"productBlockType\" and \"giver\""},
        {{{"Givers", 3}}, "Givers must be an array"},
    };
    for (const Row& row : rows) {
        try {
            row.json.get<GameInstallerConfig>();
            ADD_FAILURE() << row.message;
        } catch (const std::invalid_argument& e) {
            // The whole message is compared, so rewording an error means changing its row too. An
            // exception of a type other than invalid_argument is not caught and fails the test.
            EXPECT_EQ(std::string(e.what()), row.message);
        }
    }
}

} // namespace
