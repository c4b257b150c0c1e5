// The store screen through its host, the shipped templates and pools: sections, banners and
// product views, their prices, refusals and countdowns, the scroll view, and a player's run
// through real taps from the coin counter to four purchases.
#include "StoreFixture.h"
#include "content/Templates.h"
#include "content/store/CoinCounter.h"
#include "content/store/ProductIcons.h"
#include "content/ui/UITemplates.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/routines/CoroutineController.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/gameplay/coin/CoinPanelController.h"
#include "game/store/storescreen/BaseProductBanner.h"
#include "game/store/storescreen/BaseStoreCategoryContainer.h"
#include "game/store/storescreen/BaseStoreProduct.h"
#include "game/store/storescreen/StoreController.h"
#include "game/store/storescreen/StorePanel.h"
#include "game/ui/floatingtext/FloatingText.h"
#include "game/ui/floatingtext/FloatingTextBlocker.h"
#include "services/purchasing/Purchasing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using namespace std::chrono_literals;

// An empty overlay type that gives the "TestHud" template a UI component for UIManager to show.
// The template adds the coin counter, so nothing is needed here.
class TestHud : public OverlayBase {};

// Builds one catalogue entry. A currency of "Dollar" makes the price type IAP, and any other makes
// it InGame. The keys in extra are merged last at the top level, so a key that is already present,
// such as "priceBlock", is replaced whole and not merged field by field.
nlohmann::json Product(const std::string& id, float amount, const std::string& currency,
                       nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json product = {
        {"id", id},
        {"name", "Name of " + id},
        {"description", "About " + id},
        {"priceType", currency == "Dollar" ? "IAP" : "InGame"},
        {"priceBlock", {{"Amount", amount}, {"AmountString", "USD"}, {"Currency", currency}}},
        {"googlePlayId", id},
        {"icon", "ProductIcons/Currency/Coin"},
        {"listOfProductBlocks", {{{"type", "Currency"}, {"subType", "Gem"}, {"amount", 1}}}}};
    product.update(extra);
    return product;
}

class StoreScreen : public testing_support::StoreFixture {
  protected:
    // Prepares what must exist before Start: the shipped UI pools inside the test's own Resources
    // directory, the templates and icons, and a camera. The catalogue is left to each derived
    // SetUp, which has to write or copy it before it calls Start.
    StoreScreen() {
        const std::filesystem::path shipped = std::filesystem::path(STACKSERVE_ASSET_DIR) / "Resources";
        std::filesystem::create_directories(dir / "Resources" / "PoolContainers");
        std::filesystem::copy_file(shipped / "PoolContainers" / "UIPools.json",
                                   dir / "Resources" / "PoolContainers" / "UIPools.json");
        content::RegisterTemplates();
        content::ui::RegisterUITemplates();
        content::RegisterProductIcons();
        engine::Resources::RegisterTemplate(
            "UI/Overlay/TestHud",
            [](GameObject& root) {
                // Anchors at both corners with a zero size delta stretch the overlay over its
                // whole parent, so the counter's {0, 1} anchor is the top left corner of that
                // area.
                root.rectTransform()->SetAnchors({0, 0}, {1, 1});
                root.rectTransform()->SetSizeDelta({0, 0});
                root.AddComponent<TestHud>();
                content::store::AddCoinCounter(root.transform(), {0, 1}, {30, -30});
            },
            true);
        GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    }
    // Template registrations outlive the fixture object, so the one that belongs to these tests is
    // taken out again.
    ~StoreScreen() override { engine::Resources::UnregisterTemplate("UI/Overlay/TestHud"); }

    // The name is relative to Resources and has no ".json". A subdirectory in it must already
    // exist under the test's Resources, because copy_file creates no directories.
    void CopyShipped(const std::string& name) {
        const std::filesystem::path shipped = std::filesystem::path(STACKSERVE_ASSET_DIR) / "Resources";
        std::filesystem::copy_file(shipped / (name + ".json"), dir / "Resources" / (name + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Starts the game with the managers the store needs, then hooks up the two recorders,
    // boardPresses and floats. It has to return void because it uses ASSERT macros. The provider
    // chooses between purchases settled in the game alone and those that also go through the
    // purchasing service.
    void Start(ProductManagementProviderEnums provider =
                   ProductManagementProviderEnums::BasicProductManagementProvider) {
        GameInstallerConfig config = Config(provider);
        config.Managers = {
            ManagerEnums::DataManager,     ManagerEnums::PoolManager,  ManagerEnums::SettingManager,
            ManagerEnums::HapticManager,   ManagerEnums::InputManager, ManagerEnums::UIManager,
            ManagerEnums::ExchangeManager, ManagerEnums::LevelManager, ManagerEnums::ProductManager};
        ASSERT_TRUE(StartUp(config));
        // The placing is asynchronous. One frame must be enough to finish it, and Result() is read
        // only once IsCompleted() holds.
        auto placing = FloatingTextBlocker::PlaceUnderBlockerCanvas();
        Step();
        ASSERT_TRUE(placing.IsCompleted() && placing.Result());
        // Counts the presses that get through to the game's input. A press taken by the store's UI
        // must leave this at zero, which is how the tests tell that the screen covers the board.
        Locator().InputManager()->PointerDown +=
            [this](void*, std::shared_ptr<PointerDownEventArgs>) { ++boardPresses; };
        Locator().EventManager()->Subscribe<Events::OnFloatingTextAnimationStart>(
            [this](const Events::OnFloatingTextAnimationStart& e) { floats.push_back(e.text); });
    }

    // Valid only after Start, and only while the basic UI provider is installed: the cast result
    // is dereferenced without a check. Pools() has the same precondition.
    BasicUIProvider& UI() { return *dynamic_cast<BasicUIProvider*>(Locator().UIManager()->UIProvider()); }
    BasicPoolProvider& Pools() {
        return *dynamic_cast<BasicPoolProvider*>(Locator().PoolManager()->PoolProvider());
    }
    // BusyObjects gives null when it has no list for the id, which counts as zero objects in use.
    size_t InUse(const std::string& poolId) {
        const auto* busy = Pools().BusyObjects(poolId);
        return busy ? busy->size() : 0;
    }
    // The store panel now on show, or null when none is busy. Tests use the null to see that the
    // store has closed, so the result must be fetched again after every close.
    StorePanel* Store() {
        auto it = UI().BusyUIBases().find(UITypes::StorePanel);
        return it == UI().BusyUIBases().end() ? nullptr : dynamic_cast<StorePanel*>(it->second.back());
    }
    void OpenStore() {
        Locator().UIManager()->Show(UITypes::StorePanel);
        Step();
    }
    // Needs an open store, since Store() is dereferenced directly.
    StoreController& Controller() { return *Store()->storeController; }
    // Searches every section for the view whose model has this id and returns null if there is
    // none. Views without a model are passed over. Price, Buyable and TapBuy dereference the
    // result, so they may be given only ids that are on show.
    BaseStoreProduct* View(const std::string& id) {
        for (const auto& [type, container] : Controller().ContentTransforms()) {
            for (BaseStoreProduct* view : container->Products()) {
                if (view->Model && view->Model->id == id) {
                    return view;
                }
            }
        }
        return nullptr;
    }
    std::string Price(const std::string& id) { return View(id)->PriceText->text(); }
    bool Buyable(const std::string& id) { return View(id)->PurchaseButton->interactable(); }

    // A finger press and release, a frame each, as a player's tap.
    void TapAt(Vector2 at) {
        engine::Touch::Instance().InjectDown(0, at);
        Step();
        engine::Touch::Instance().InjectUp(0, at);
        Step();
    }
    // The centre of the component's world rectangle, which the tests pass straight to Touch as a
    // screen position. It goes stale as soon as the list scrolls.
    static Vector2 Centre(const engine::Component& c) {
        return c.gameObject().rectTransform()->WorldRect().center();
    }
    // Moves the finger in equal parts, one a frame: 300 pixels in 6 frames is 50 a frame. The last
    // move lands exactly on the end point, so the release adds no movement. With the default the
    // whole drag takes 8 frames, which matters where a test counts frames.
    void Drag(Vector2 from, Vector2 to, int frames = 6) {
        engine::Touch& touch = engine::Touch::Instance();
        touch.InjectDown(0, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            touch.InjectMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        touch.InjectUp(0, to);
        Step();
    }
    // Drags the list until the button lies in the part of the screen below the header.
    void BringIntoView(const engine::Button& button) {
        const float screenMiddle = 480.0f;
        for (int i = 0; i < 8; ++i) {
            const float y = Centre(button).y;
            // y grows upwards. The upper limit keeps the button clear of the header, where a tap
            // would not reach the list.
            if (y > 60.0f && y < 780.0f) {
                return;
            }
            // Positive when the button is too low, which drags the list upwards. With the button
            // at y = -200 the distance is 680, cut to 300, so the finger goes from 330 to 630 and
            // the button ends near 100, within the limits. The cut keeps both ends of the drag
            // over the list.
            const float by = std::clamp(screenMiddle - y, -300.0f, 300.0f);
            Drag({270, screenMiddle - by / 2}, {270, screenMiddle + by / 2});
        }
        // Reached after eight drags without success. The failure is not fatal, so the caller still
        // goes on to its tap.
        ADD_FAILURE() << "the button never came into view";
    }
    void TapBuy(const std::string& id) {
        // Scrolling moves the button, so its centre is worked out afresh for the tap afterwards.
        BringIntoView(*View(id)->PurchaseButton);
        TapAt(Centre(*View(id)->PurchaseButton));
    }
    // One second of 1/60 s frames, the local date keeping pace.
    void Second() {
        // Sixty steps of 16667 microseconds make 1.00002 s, just over a second, so a one second
        // wait is sure to have run out.
        for (int i = 0; i < 60; ++i) {
            date.Advance(std::chrono::microseconds(16667));
            Step();
        }
    }
    // Buys through the product manager and goes round the view and its button, with no callbacks.
    // A view already on screen is therefore not told of the purchase.
    void Buy(const std::string& id) { Products().Purchase(id, nullptr, nullptr); }

    int boardPresses = 0;
    // The text of each floating message in the order they started, kept after the message itself
    // has gone. FloatingNow gives only those still on screen.
    std::vector<std::string> floats;
};

// Three categories, two of them of type Currency, with every state a product view can show.
class StoreScreenStates : public StoreScreen {
  protected:
    // The order matters. The catalogue is written before Start reads it, and "once" and "window"
    // are bought before the store is first opened, so their views are built already used up.
    // "refused" has the same limit of one but is left unbought for its own test.
    void SetUp() override {
        nlohmann::json once = {{"availableCount", 1}};
        // 3900 seconds is 1 hour and 5 minutes, hence the "01:05:00" the tests expect.
        nlohmann::json window = {{"availableCount", 1}, {"availableTime", 3900}};
        WriteAsset(
            "ProductCollection",
            {{"ProductCollections",
              {{{"productStoreType", "Currency"},
                {"Name", "Coins"},
                {"Description", "First texts"},
                {"ListOfProductBlocks", {Product("usd", 0.99f, "Dollar"), Product("free", 0, "Dollar")}}},
               {{"productStoreType", "Item"},
                {"Name", "Offers"},
                {"Description", "Bundles"},
                {"ListOfProductBlocks",
                 {Product("soon", 10, "Coin", {{"isAvailable", false}}), Product("once", 10, "Coin", once),
                  Product("window", 10, "Coin", window), Product("refused", 10, "Coin", once)}}},
               {{"productStoreType", "Currency"},
                {"Name", "Ignored"},
                {"Description", "Ignored too"},
                {"ListOfProductBlocks",
                 {Product("coins250", 250, "Coin"), Product("gems", 12.5f, "Gem")}}}}}});
        Start();
        Exchange().DoExchange("Coin", 1000);
        Buy("once");
        Buy("window");
        OpenStore();
        ASSERT_NE(Store(), nullptr);
    }
};

TEST_F(StoreScreenStates, CategoriesOfOneTypeShareOneSectionBuiltOnce) {
    const auto& sections = Controller().ContentTransforms();
    // Three categories give two sections, because the second Currency category joins the first
    // one's section and adds no texts of its own.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].first, ProductBlockType::Currency);
    EXPECT_EQ(sections[1].first, ProductBlockType::Item);
    BaseStoreCategoryContainer* currency = sections[0].second;
    EXPECT_EQ(currency->transform().parent(), Controller().contentTransform);
    EXPECT_EQ(currency->Banner()->_title->text(), "Coins");
    EXPECT_EQ(currency->Banner()->_description->text(), "First texts");
    EXPECT_EQ(currency->transform().GetChild(0), &currency->Banner()->transform());
    std::vector<std::string> ids;
    for (BaseStoreProduct* view : currency->Products()) {
        ids.push_back(view->Model->id);
        EXPECT_EQ(view->transform().parent(), currency->contentTransform);
    }
    // Products keep catalogue order across the merge: the first Currency category's two, then the
    // third category's two.
    EXPECT_EQ(ids, (std::vector<std::string>{"usd", "free", "coins250", "gems"}));
    // At the canvas's scale, whatever the pool left.
    EXPECT_EQ(currency->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(currency->Banner()->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(currency->Banner()->gameObject().rectTransform()->rect().width,
                    currency->gameObject().rectTransform()->rect().width);

    // Showing the store again, or a second Initialize, creates nothing.
    Locator().UIManager()->Hide(UITypes::StorePanel);
    OpenStore();
    Controller().Initialize();
    // The pool counts show objects handed out. Another build of the sections would raise them even
    // if the list of sections still looked right.
    EXPECT_EQ(InUse("Currency_Store_Content"), 1u);
    EXPECT_EQ(InUse("Currency_Store_Banner"), 1u);
    EXPECT_EQ(InUse("Currency_Store_Product"), 4u);
    EXPECT_EQ(InUse("Item_Store_Product"), 4u);
    EXPECT_EQ(Controller().ContentTransforms().size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(StoreScreenStates, EachViewShowsItsPriceOrWhyItCannotBeBought) {
    struct Row {
        const char* id;
        const char* price;
        bool buyable;
    };
    // One row for each case. A priced Dollar product shows its amount string and number, while a
    // zero price takes the sprite form even in Dollar. Amounts drop needless decimals, so 250
    // stays "250" and 12.5 stays "12.5". A product that cannot be bought shows its reason in place
    // of the price.
    const Row rows[] = {
        {"usd", "USD 0.99", true},
        {"free", R"(<sprite="Currencies" name="Dollar">0)", true},
        {"coins250", R"(<sprite="Currencies" name="Coin">250)", true},
        {"gems", R"(<sprite="Currencies" name="Gem">12.5)", true},
        {"soon", "Not Available", false},
        {"once", "Purchased", false},
        {"window", "01:05:00", false},
        {"refused", R"(<sprite="Currencies" name="Coin">10)", true},
    };
    for (const Row& row : rows) {
        // Must be fatal, because Price and Buyable dereference the view.
        ASSERT_NE(View(row.id), nullptr) << row.id;
        EXPECT_EQ(Price(row.id), row.price) << row.id;
        EXPECT_EQ(Buyable(row.id), row.buyable) << row.id;
    }
    BaseStoreProduct& usd = *View("usd");
    EXPECT_EQ(usd.NameText->text(), "Name of usd");
    EXPECT_EQ(usd.DescriptionText->text(), "About usd");
    EXPECT_EQ(usd.Icon->sprite(), engine::Resources::FindSprite("ProductIcons/Currency/Coin"));
    // The inline sprites exist.
    for (const char* name : {"Coin", "Gem", "Dollar"}) {
        ASSERT_NE(engine::SpriteSheet::Find("Currencies"), nullptr);
        EXPECT_NE(engine::SpriteSheet::Find("Currencies")->FindSprite(name), nullptr) << name;
    }
}

TEST_F(StoreScreenStates, AWindowCountsDownEachSecondUntilThePriceComesBack) {
    BaseStoreProduct& view = *View("window");
    EXPECT_EQ(view.PriceText->text(), "01:05:00");
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning(view.timerRoutineName()));
    // Frames of 1/60 s with the local date keeping pace: each check shows the whole seconds
    // left at that moment, about one second after the one before.
    std::chrono::system_clock::duration elapsed{};
    // The date moves before the step, so the frame sees the new time, and elapsed keeps the same
    // sum for the expected text.
    auto frame = [&] {
        date.Advance(std::chrono::microseconds(16667));
        elapsed += std::chrono::microseconds(16667);
        Step();
    };
    std::vector<std::chrono::system_clock::duration> changes;
    std::string shown = view.PriceText->text();
    for (int i = 0; i < 60 * 4; ++i) {
        frame();
        if (view.PriceText->text() != shown) {
            shown = view.PriceText->text();
            changes.push_back(elapsed);
            // The expected text is computed from the time, not counted down from the start. After
            // 1.00002 s there are 3898.99998 s left, and with the part second dropped that reads
            // "01:04:58", not "01:04:59".
            EXPECT_EQ(shown, BaseStoreProduct::FormatRemaining(
                                 std::chrono::duration_cast<TimeSpan>(3900s - elapsed)));
            EXPECT_FALSE(view.PurchaseButton->interactable());
        }
    }
    ASSERT_GE(changes.size(), 3u);
    for (size_t i = 1; i < changes.size(); ++i) {
        // The text can change only on a frame. Sixty frames last 1.00002 s and pass the lower
        // bound; the upper one leaves room for two more, as 62 frames last about 1.033 s and 63 go
        // just over 1.05 s.
        EXPECT_GE(changes[i] - changes[i - 1], 1s);
        EXPECT_LE(changes[i] - changes[i - 1], 1050ms);
    }

    // Near the end of the window the last second runs out and the price comes back.
    date.Advance(3900s - elapsed - 1500ms);
    elapsed = 3900s - 1500ms;
    for (int i = 0; i < 150 && CoroutineController::IsCoroutineRunning(view.timerRoutineName()); ++i) {
        frame();
    }
    // Guards against a countdown that stops early, since the loop also ends when the routine does.
    EXPECT_GE(elapsed, 3900s);
    EXPECT_EQ(view.PriceText->text(), R"(<sprite="Currencies" name="Coin">10)");
    EXPECT_TRUE(view.PurchaseButton->interactable());
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning(view.timerRoutineName()));

    // Whole days are not shown; parts of a second are dropped.
    EXPECT_EQ(BaseStoreProduct::FormatRemaining(24h + 2h + 3min + 4500ms), "02:03:04");
    EXPECT_EQ(BaseStoreProduct::FormatRemaining(59999ms), "00:00:59");
    // Routines are looked up by name, so two views sharing one name could not be told apart.
    EXPECT_NE(View("usd")->timerRoutineName(), view.timerRoutineName());
}

TEST_F(StoreScreenStates, BuyingWhatTheProviderRefusesShowsTheRefusal) {
    // Uses up the single purchase behind the view's back, so the tap below meets a refusal from
    // the provider. The coins are read after this, so any later change would come from the refused
    // tap.
    Buy("refused");
    const float coins = Exchange().GetExchange("Coin", 0);
    // The view still offers it until its button is tapped.
    EXPECT_TRUE(Buyable("refused"));
    TapBuy("refused");
    EXPECT_EQ(Price("refused"), "Purchased");
    EXPECT_FALSE(Buyable("refused"));
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), coins);
    EXPECT_EQ(boardPresses, 0);
}

TEST_F(StoreScreenStates, TheListScrollsByDragWithinItsEndsAndADragBuysNothing) {
    engine::ScrollRect* scroll = Store()->gameObject().GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->MaxScrollOffset(), 0.0f) << "the content is taller than the screen";
    const float coins = Exchange().GetExchange("Coin", 0);
    // Starting on a buy button: the list moves, the button is let go without a click.
    const Vector2 buy = Centre(*View("coins250")->PurchaseButton);
    Drag(buy, buy + Vector2{0, 100});
    EXPECT_NEAR(scroll->scrollOffset(), 200.0f, 0.01f) << "100 screen pixels are 200 reference pixels";
    // A click on release would have taken 250 coins.
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), coins);
    EXPECT_TRUE(Buyable("coins250"));

    // Each drag of 700 pixels asks for 1400 units, so two of them run past the end of the list and
    // the offset has to stop at its maximum. The pair after it does the same towards the top.
    Drag({270, 200}, {270, 900});
    Drag({270, 200}, {270, 900});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), scroll->MaxScrollOffset());
    Drag({270, 800}, {270, 100});
    Drag({270, 800}, {270, 100});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f);
    // The header is no part of the list.
    Drag({270, 930}, {270, 500});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f);
    EXPECT_EQ(boardPresses, 0);
}

// The wheel scrolls the list while the pointer is over it, a step at a time within its ends;
// over the header it does nothing, and none of it reaches the board's input.
TEST_F(StoreScreenStates, TheWheelScrollsTheListUnderThePointerAndReachesNothingElse) {
    engine::ScrollRect* scroll = Store()->gameObject().GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    int pinches = 0;
    Locator().InputManager()->OnPinch += [&](void*, std::shared_ptr<PointerPinchEventArgs>) { ++pinches; };
    engine::Touch& touch = engine::Touch::Instance();
    // The hover comes first because it places the pointer, and that place decides whether the list
    // or the header gets the wheel.
    auto wheel = [&](Vector2 at, float steps) {
        touch.InjectHover(at);
        touch.InjectWheel(steps);
        Step();
    };
    wheel({270, 400}, -1.0f);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), engine::ScrollRect::WheelStepUnits)
        << "towards the user: down the list";
    // The opposite sign scrolls back, so half a step up from one full step leaves half a step.
    wheel({270, 400}, 0.5f);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), engine::ScrollRect::WheelStepUnits * 0.5f)
        << "a touchpad's part step";
    wheel({270, 930}, -3.0f);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), engine::ScrollRect::WheelStepUnits * 0.5f) << "over the header";
    wheel({270, 400}, -1000.0f);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), scroll->MaxScrollOffset());
    wheel({270, 400}, 1000.0f);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f);
    EXPECT_EQ(boardPresses, 0);
    EXPECT_EQ(pinches, 0);
}

// The shipped catalogue and the purchase stand-in's shipped store data.
class StoreScreenRun : public StoreScreen {
  protected:
    // Both files must be in place before Start, and the Purchasing directory before the copy into
    // it. The IAP provider is chosen here so that Dollar products wait for the purchasing
    // service's answer.
    void SetUp() override {
        CopyShipped("ProductCollection");
        std::filesystem::create_directories(dir / "Resources" / "Purchasing");
        CopyShipped("Purchasing/StoreProducts");
        Start(ProductManagementProviderEnums::IAPProductManagementProvider);
        Locator().UIManager()->Show("TestHud");
        Step();
        hudCounter = UI().BusyUIBases()
                         .at("TestHud")
                         .back()
                         ->gameObject()
                         .GetComponentInChildren<CoinPanelController>();
        ASSERT_NE(hudCounter, nullptr);
    }
    // Runs two frames more than the service takes to answer, so the outcome has also reached the
    // store.
    void Answer() { Steps(services::Purchasing::AnswerFrames + 2); }
    // Whether the counter pulses within the next few frames.
    bool Pulses(CoinPanelController& counter) {
        // Looks at up to six frames for a scale clearly above 1. When it finds one it runs 20 more
        // frames before returning, so a call moves the game on and is not a mere query.
        for (int i = 0; i < 6; ++i) {
            if (counter.transform().localScale().x > 1.01f) {
                Steps(20);
                return true;
            }
            Step();
        }
        return false;
    }
    std::vector<std::string> FloatingNow() {
        std::vector<std::string> texts;
        // A null list means there are no such messages, and the result stays empty.
        if (const auto* busy = Pools().BusyObjects("FloatingText_MoveUpAndHide")) {
            for (GameObject* message : *busy) {
                texts.push_back(message->GetComponent<FloatingText>()->text->text());
            }
        }
        return texts;
    }
    CoinPanelController* hudCounter = nullptr;
};

TEST_F(StoreScreenRun, APlayerOpensTheStoreFromTheCoinCounterAndBuysFourProducts) {
    EXPECT_EQ(hudCounter->AmountText->text(), "0 $");
    TapAt(Centre(*hudCounter));
    ASSERT_NE(Store(), nullptr);
    CoinPanelController* storeCounter = Store()->gameObject().GetComponentInChildren<CoinPanelController>();
    ASSERT_NE(storeCounter, nullptr);
    // Later siblings are drawn over earlier ones, so being the last child puts the store on top.
    EXPECT_EQ(Store()->transform().GetSiblingIndex(), Store()->transform().parent()->childCount() - 1)
        << "above the in-game overlay";
    Steps(20);

    // A coin pack, bought through the store.
    EXPECT_EQ(Price("coins_small"), "USD 0.99");
    TapBuy("coins_small");
    EXPECT_FALSE(Buyable("coins_small")) << "waits for the store's answer";
    Answer();
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f);
    // Both counters follow the one Coin balance, so the one under the store must change as well.
    EXPECT_EQ(storeCounter->AmountText->text(), "500 $");
    EXPECT_EQ(hudCounter->AmountText->text(), "500 $");
    EXPECT_EQ(FloatingNow(), std::vector<std::string>{"Purchase Succeed!"});
    EXPECT_TRUE(Pulses(*storeCounter));
    EXPECT_TRUE(Buyable("coins_small"));
    EXPECT_NE(SavedMember("ExchangeData").find(R"("Coin":{)"), std::string::npos);
    EXPECT_NE(SavedMember("ExchangeData").find(R"("value":"500.0")"), std::string::npos);
    // The text searched for stops after the amount, which leaves the rest of the record unchecked.
    EXPECT_NE(SavedMember("StoreTransactionHistory").find(R"({"coins_small":[{"Amount":1,)"),
              std::string::npos);

    // A gem pack, bought with those coins.
    TapBuy("gems_small");
    // The price is 200 coins: 500 - 200 = 300. No Answer() is needed, since a purchase paid in
    // coins is settled within the tap.
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 300.0f);
    EXPECT_EQ(Exchange().GetExchange("Gem", 0), 10.0f);
    EXPECT_EQ(storeCounter->AmountText->text(), "300 $");

    // The starter pack, once in a lifetime.
    TapBuy("starter_bundle");
    Answer();
    EXPECT_EQ(Price("starter_bundle"), "Purchased");
    EXPECT_FALSE(Buyable("starter_bundle"));
    // The bundle adds 1000 coins and 20 gems to the 300 and 10 already held.
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 1300.0f);
    EXPECT_EQ(Exchange().GetExchange("Gem", 0), 30.0f);

    // The daily offer, then its countdown.
    TapBuy("daily_offer");
    // The offer takes 250 coins, 1300 - 250 = 1050, and gives 15 gems, 30 + 15 = 45.
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 1050.0f);
    EXPECT_EQ(Exchange().GetExchange("Gem", 0), 45.0f);
    // A window of a whole day: the day is not shown, so the countdown starts at 00:00:00.
    EXPECT_EQ(Price("daily_offer"), "00:00:00");
    EXPECT_FALSE(Buyable("daily_offer"));
    Second();
    Second();
    // Two calls to Second leave a little under 86398 s of the day. Only hours and minutes are
    // compared, so the test does not depend on which frame last refreshed the seconds.
    EXPECT_EQ(Price("daily_offer").substr(0, 6), "23:59:");
    EXPECT_FALSE(Buyable("daily_offer"));
    // Not available yet, whatever is bought.
    EXPECT_EQ(Price("mega_pack"), "Not Available");

    // While the store is open no press reached the board; closed, the board answers again.
    EXPECT_EQ(boardPresses, 0);
    TapAt(Centre(*Store()->closeButton));
    EXPECT_EQ(Store(), nullptr);
    // The press that closes the store belongs to its button and must not count for the board as
    // well.
    EXPECT_EQ(boardPresses, 0);
    TapAt({270, 480});
    EXPECT_EQ(boardPresses, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(StoreScreenRun, TheStoreCounterShowsCoinsThatCameWhileTheStoreWasClosed) {
    TapAt(Centre(*hudCounter));
    ASSERT_NE(Store(), nullptr);
    TapBuy("coins_small");
    // Closes the store while the purchase is still waiting, so the coins arrive with no store on
    // show.
    TapAt(Centre(*Store()->closeButton));
    ASSERT_EQ(Store(), nullptr);
    Answer();
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f);
    TapAt(Centre(*hudCounter));
    ASSERT_NE(Store(), nullptr);
    // Looked up again after reopening, because the earlier panel was closed.
    CoinPanelController* storeCounter = Store()->gameObject().GetComponentInChildren<CoinPanelController>();
    ASSERT_NE(storeCounter, nullptr);
    EXPECT_EQ(storeCounter->AmountText->text(), "500 $");
}

TEST_F(StoreScreenRun, ASecondStorePurchaseBeforeTheFirstIsAnsweredFailsAtOnce) {
    TapAt(Centre(*hudCounter));
    ASSERT_NE(Store(), nullptr);
    // Scrolls only for the first button. The second is tapped where it stands, because another
    // drag would take eight frames and might let the answer in first; both buttons must therefore
    // be in view together.
    TapBuy("coins_small");
    // The second tap comes in the next frame, well before the store answers.
    TapAt(Centre(*View("coins_large")->PurchaseButton));
    EXPECT_EQ(FloatingNow(), std::vector<std::string>{"Purchase Failed!"});
    EXPECT_TRUE(Buyable("coins_large")) << "offered again at once";
    EXPECT_FALSE(Buyable("coins_small"));
    Answer();
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f);
    EXPECT_TRUE(Buyable("coins_small"));
    EXPECT_EQ(floats, (std::vector<std::string>{"Purchase Failed!", "Purchase Succeed!"}));
    // Only the first purchase reached the service, so the second was turned down before it got
    // there.
    EXPECT_EQ(services::Purchasing::StartedPurchases(), std::vector<std::string>{"coins_small"});
    // Gives the messages time to end and return to their pool, and would also let a late second
    // answer show up as extra coins.
    Steps(150);
    EXPECT_TRUE(FloatingNow().empty());
    EXPECT_EQ(Exchange().GetExchange("Coin", 0), 500.0f);
}

} // namespace
