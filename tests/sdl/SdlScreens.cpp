// The screens drawn by the SDL backend: each one draws, and the win and the loss screens
// differ where a player looks first (banner and emoji). With STACKSERVE_SHOTS=DIR set, each
// frame is also saved there for a look.
#include "SdlFixture.h"
#include "support/ScreensGame.h"

#include "engine/backend/sdl/SdlCanvasPainter.h"
#include "engine/scene/Scene.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/level/LevelEvents.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/ui/screens/LevelEndData.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// The level end's glow, turned, is made a band of rows at a time: whatever the band, it keeps
// the very colours of the glow made in one band, and the screen comes out the same.
TEST_F(SdlScreens, ATurnedGlowMadeInBandsKeepsTheColoursOfOneMadeWhole) {
    Start();
    struct Made {
        engine::SdlCanvasPainter::PictureColours colours;
        std::vector<uint8_t> screen;
    };
    // Drawn by a painter of its own into a surface, as the backend draws the canvases.
    auto made = [&](const engine::Transform& glow, int rows) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        Made m;
        {
            engine::SdlCanvasPainter canvas(renderer);
            canvas.SetPictureBand(rows);
            SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
            SDL_RenderClear(renderer);
            canvas.Prepare(*app, 540, 960);
            canvas.Draw(0, canvas.Count());
            SDL_RenderFlush(renderer);
            m.colours = canvas.ColoursOf(glow);
            const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
            m.screen.assign(pixels, pixels + static_cast<size_t>(surface->pitch) * 960);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return m;
    };
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "win" : "loss");
        UI().Show(UITypes::LevelEndPanel, std::make_shared<LevelEndData>(won, false));
        Step();
        engine::GameObject* glow = engine::Scene::Active()->Find("Glow");
        ASSERT_NE(glow, nullptr);
        for (float turn : {17.0f, 45.0f, 98.5f}) {
            SCOPED_TRACE(turn);
            glow->transform().SetLocalEulerAngles({0, 0, turn});
            const Made whole = made(glow->transform(), 100000);
            const int h = whole.colours.height;
            ASSERT_GT(whole.colours.palette.size(), 1u);
            ASSERT_GT(h, 64);
            int divisor = 2;
            while (h % divisor != 0) {
                ++divisor;
            }
            // One row at a time; bands that end in a part band, or in one of a single row; bands
            // that divide the height; one band of all of it.
            for (int rows : {1, 32, 64, h - 1, h / divisor, h}) {
                SCOPED_TRACE(rows);
                const Made banded = made(glow->transform(), rows);
                EXPECT_EQ(banded.colours.width, whole.colours.width);
                EXPECT_EQ(banded.colours.height, h);
                EXPECT_TRUE(banded.colours.indices == whole.colours.indices);
                EXPECT_TRUE(banded.colours.palette == whole.colours.palette);
                EXPECT_EQ(banded.colours.reach, whole.colours.reach);
                EXPECT_TRUE(banded.screen == whole.screen);
            }
        }
        UI().Hide(UITypes::LevelEndPanel);
    }
}

} // namespace
