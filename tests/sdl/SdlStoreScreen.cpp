// The store screen drawn by the SDL backend from the shipped content, as a player sees it:
// the header with its coin counter and close button over the list, the sections and their
// products, a floating message above it all. With STACKSERVE_SHOTS=DIR set, each frame is
// also saved there for a look.
#include "SdlFixture.h"

#include "content/Templates.h"
#include "content/store/ProductIcons.h"
#include "content/store/StoreStyle.h"
#include "content/ui/UITemplates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/store/exchange/ExchangeManager.h"
#include "game/store/product/ProductManager.h"
#include "game/store/storescreen/StorePanel.h"
#include "game/ui/floatingtext/FloatingTextBlocker.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

class SdlStoreScreen : public testing_support::SdlFixture {
  protected:
    // Coins and purchases may be kept in the preferences, so the test starts from an empty
    // directory of its own and the player's is remembered for later.
    SdlStoreScreen() : savedPrefs(PlayerPrefs::Directory()) {
        prefs = std::filesystem::temp_directory_path() / "stackserve-sdl-store";
        std::filesystem::remove_all(prefs);
        PlayerPrefs::SetDirectory(prefs);
    }
    // Destroying the application before switching directories keeps anything it saves on the way
    // out in the temporary one, which is then deleted.
    ~SdlStoreScreen() override {
        app.reset();
        PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(prefs);
    }

    std::filesystem::path savedPrefs, prefs;
};

// The tolerance is a few steps per channel, enough for rounding but tight enough to tell the
// store's flat colours apart.
bool Near(Rgba8 p, Color c, int tolerance = 4) {
    auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - channel(c.r)) <= tolerance && std::abs(p.g - channel(c.g)) <= tolerance &&
           std::abs(p.b - channel(c.b)) <= tolerance;
}

} // namespace

TEST_F(SdlStoreScreen, ShowsTheSectionsUnderItsHeaderWithFloatingTextsAbove) {
    // Templates and icons are registered up front, before the installer starts the managers that
    // may look them up.
    content::RegisterTemplates();
    content::ui::RegisterUITemplates();
    content::RegisterProductIcons();
    GameObject::Create("Main Camera");
    // nlohmann turns a brace list into an object when each member is a pair starting with a
    // string, and into an array otherwise. So Givers is an array of one object and Payers an array
    // of two; dropping a brace level would change the shape that GameInstallerConfig is read from.
    nlohmann::json config = {
        {"Managers",
         {"DataManager", "PoolManager", "SettingManager", "HapticManager", "UIManager", "ExchangeManager",
          "LevelManager", "ProductManager"}},
        {"Customizer", {{"productManagementProvider", "IAPProductManagementProvider"}}},
        {"Givers", {{{"productBlockType", "Currency"}, {"giver", "BasicCurrencyGiver"}}}},
        {"Payers",
         {{{"priceType", "InGame"}, {"payer", "BasicInGamePayer"}},
          {{"priceType", "IAP"}, {"payer", "BasicInAppPurchasePayer"}}}}};
    GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config.get<GameInstallerConfig>());
    // Stops as soon as the managers report ready, or after 60 frames; the assertion after the loop
    // tells the two outcomes apart.
    for (int i = 0; i < 60 && !log.ContainsPart(LogLevel::Info, "All Managers are ready!"); ++i) {
        Step();
    }
    ASSERT_TRUE(log.ContainsPart(LogLevel::Info, "All Managers are ready!"));
    // Set up before the purchases, since they raise floating messages too.
    FloatingTextBlocker::PlaceUnderBlockerCanvas().Forget();
    SystemLocator& locator = GameInstaller::Instance()->SystemLocator();
    // Gives the header's coin counter a sizeable number to draw; the amount itself is only for the
    // saved picture and is not checked.
    locator.ExchangeManager()->DoExchange("Coin", 2480);
    locator.ProductManager()->Purchase("starter_bundle", nullptr, nullptr);
    locator.ProductManager()->Purchase("daily_offer", nullptr, nullptr);
    // The purchases' own messages have gone before the store is shown.
    for (int i = 0; i < 150; ++i) {
        Step();
    }
    locator.UIManager()->Show(UITypes::StorePanel);

    PixelBuffer top = Frame("store-top");
    // Ten pixels below the top of the 960 high window and close to the left edge, so the probe
    // meets the plain header rather than the counter or the close button.
    EXPECT_TRUE(Near(top.At(8, 950), content::store::HeaderColor)) << "the header";
    EXPECT_TRUE(Near(top.At(4, 400), content::store::Backdrop)) << "the backdrop beside the list";

    // The list is reached through the provider's own record of shown panels, which only the
    // concrete BasicUIProvider offers; back() takes the last entry under the store's name.
    auto* ui = dynamic_cast<BasicUIProvider*>(locator.UIManager()->UIProvider());
    auto* scroll = ui->BusyUIBases()
                       .at(std::string(UITypes::StorePanel))
                       .back()
                       ->gameObject()
                       .GetComponentInChildren<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Scrolls to the very end, so that list content would cover the header probe if it were drawn
    // over the header.
    scroll->SetScrollOffset(scroll->MaxScrollOffset());
    PixelBuffer bottom = Frame("store-bottom");
    EXPECT_TRUE(Near(bottom.At(8, 950), content::store::HeaderColor)) << "the list scrolls under the header";

    // A message floats above the store, on the blocker layer.
    locator.EventManager()->Trigger(
        Events::OnFloatingTextAnimationStart(FloatingTextType::MoveUpAndHide, "Purchase Succeed!"));
    // Long enough for the message to appear, and well short of the 150 frames allowed above for
    // messages to go away.
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    PixelBuffer floating = Frame("store-floating");
    // Both frames show the list at the same scroll offset, so a change at this point comes from
    // the message. The three channel differences are summed: 20, 8 and 3 give 31 and pass, while a
    // total of 30 does not.
    const Rgba8 before = bottom.At(270, 530), after = floating.At(270, 530);
    EXPECT_GT(std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b), 30)
        << "the message's plate";
    // Covers the whole run, from installing the managers through the purchases to the last frame.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}
