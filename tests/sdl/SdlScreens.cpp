// The screens drawn by the SDL backend: each one draws, and the win and the loss screens
// differ where a player looks first (banner and emoji). With STACKSERVE_SHOTS=DIR set, each
// frame is also saved there for a look.
#include "SdlFixture.h"
#include "support/ScreensGame.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/level/LevelEvents.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/ui/screens/LevelEndData.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using engine::PixelBuffer;
using engine::Rgba8;

class SdlScreens : public testing_support::ScreensGame<testing_support::SdlFixture> {
  protected:
    // The pixel at a reference point of the 1080 x 1920 layout (origin bottom-left).
    static Rgba8 At(const PixelBuffer& frame, float x, float y) {
        const float scale = static_cast<float>(frame.width) / 1080.0f;
        return frame.At(static_cast<int>(x * scale), static_cast<int>(y * scale));
    }
};

TEST_F(SdlScreens, EveryScreenDrawsAndWinAndLossDifferAtAGlance) {
    Start();
    UI().Show(UITypes::IntroPanel);
    Frame("screen-intro");
    for (int i = 0; i < 190; ++i) {
        Step();
    }
    const PixelBuffer menu = Frame("screen-menu");
    // The menu's backdrop is opaque: between the emblem and the button it shows its own
    // colour, nothing of what lies behind.
    const Rgba8 backdrop = At(menu, 540, 700);
    EXPECT_EQ((Rgba8{0x1C, 0x3F, 0x63, 255}), backdrop);

    OrderTracker::SetOrders({Order(StackColor::Red, 3), Order(StackColor::Blue, 2)});
    Locator().EventManager()->Trigger(Events::OnLevelLoaded(1));
    UI().Hide(UITypes::MainMenuPanel);
    Frame("screen-overlay");

    UI().Show(UITypes::LevelEndPanel, std::make_shared<LevelEndData>(true, false));
    const PixelBuffer win = Frame("screen-win");
    UI().Hide(UITypes::LevelEndPanel);
    UI().Show(UITypes::LevelEndPanel, std::make_shared<LevelEndData>(false, false));
    const PixelBuffer loss = Frame("screen-loss");

    // Banner: green against red; emoji: gold against pale blue.
    const Rgba8 winBanner = At(win, 540, 960 + 440 - 70), lossBanner = At(loss, 540, 960 + 440 - 70);
    EXPECT_GT(winBanner.g, winBanner.r + 40);
    EXPECT_GT(lossBanner.r, lossBanner.g + 40);
    const Rgba8 winFace = At(win, 540 - 110, 960 + 90 + 70), lossFace = At(loss, 540 - 110, 960 + 90 + 70);
    EXPECT_GT(winFace.r, winFace.b + 60);
    EXPECT_GT(lossFace.b, lossFace.r + 20);
    // A ray of the glow beside the face: gold after a win, not after a loss.
    const Rgba8 winRay = At(win, 540 + 350, 960 + 90), lossRay = At(loss, 540 + 350, 960 + 90);
    EXPECT_GT(winRay.r, winRay.b + 40);
    EXPECT_LE(lossRay.r, lossRay.b);
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
}

} // namespace
