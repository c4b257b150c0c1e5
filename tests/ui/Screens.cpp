// The four screens on a headless game, driven by real button clicks through the touch
// layer: the intro's 3000 ms, the start button's label and press, the overlay's level
// number, and the win and loss screens with their single trigger each.
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/level/LevelEvents.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/ui/screens/GamePlayPanel.h"
#include "game/ui/screens/IntroPanel.h"
#include "game/ui/screens/LevelEndData.h"
#include "game/ui/screens/LevelEndPanel.h"
#include "game/ui/screens/MainMenuPanel.h"
#include "support/HeadlessFixture.h"
#include "support/ScreensGame.h"

#include <string>
#include <vector>

namespace {

using engine::Vector3;

// Adds to the shared screens game a way to look up screen instances in the UI provider and
// counters for the events the buttons trigger.
class Screens : public testing_support::ScreensGame<testing_support::HeadlessFixture> {
  protected:
    // The one instance of a screen that has been made, or null.
    template <typename T> T* Screen(std::string_view type) {
        // The cast is unchecked, so these lookups hold only while the game runs on the basic
        // provider.
        auto* provider = static_cast<BasicUIProvider*>(UI().UIProvider());
        // A hidden screen sits in the free dictionary and a shown one in the busy one, so both are
        // searched.
        for (const auto* dict : {&provider->FreeUIBases(), &provider->BusyUIBases()}) {
            auto it = dict->find(std::string(type));
            // A type can keep its key with an empty list, so finding the key is not enough before
            // front() is read.
            if (it != dict->end() && !it->second.empty()) {
                return dynamic_cast<T*>(it->second.front());
            }
        }
        return nullptr;
    }
    // False both for a screen that was never made and for one that is hidden; a test that must
    // tell them apart asks Screen for null.
    template <typename T> bool Shown(std::string_view type) {
        T* screen = Screen<T>(type);
        return screen && screen->gameObject().activeInHierarchy();
    }
    // Counts of each event of the bus that the screens trigger.
    void Watch() {
        EventManager* events = Locator().EventManager();
        events->Subscribe<Events::OnGameStart>([this] { ++starts; });
        events->Subscribe<Events::NextLevelButton>([this] { ++nexts; });
        events->Subscribe<Events::RestartLevelButton>([this] { ++restarts; });
    }

    int starts = 0, nexts = 0, restarts = 0;
};

TEST_F(Screens, IntroThenMenuThenStartPressMovesTheCameraAndHidesTheMenuOneSecondLater) {
    Start();
    Watch();
    UI().Show(UITypes::IntroPanel);
    // At 60 frames a second 179 frames are 2983 ms, just short of the intro's time; the two
    // further steps bring it to 181 frames, or 3017 ms.
    Steps(179);
    EXPECT_TRUE(Shown<IntroPanel>(UITypes::IntroPanel)) << "the intro stays for 3000 ms";
    EXPECT_EQ(Screen<MainMenuPanel>(UITypes::MainMenuPanel), nullptr);
    Steps(2);
    EXPECT_FALSE(Shown<IntroPanel>(UITypes::IntroPanel));
    ASSERT_TRUE(Shown<MainMenuPanel>(UITypes::MainMenuPanel));
    ASSERT_TRUE(Shown<GamePlayPanel>(UITypes::GamePlayPanel)) << "the menu shows the overlay";

    MainMenuPanel* menu = Screen<MainMenuPanel>(UITypes::MainMenuPanel);
    GamePlayPanel* overlay = Screen<GamePlayPanel>(UITypes::GamePlayPanel);
    EXPECT_EQ(Label(*menu->_startButton), "Start Level 1");
    // The badge is the parent of the level text, and its own active flag is read because the
    // overlay around it is already shown.
    engine::GameObject& badge = overlay->_levelText->transform().parent()->gameObject();
    EXPECT_FALSE(badge.activeSelf()) << "no level badge on the menu";

    Tap(*menu->_startButton);
    EXPECT_EQ(starts, 1) << "the level starts loading while the menu is on screen";
    EXPECT_TRUE(Shown<MainMenuPanel>(UITypes::MainMenuPanel));
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(overlay->_levelText->text(), "1");
    // A second press while the button slides away starts nothing more.
    Tap(*menu->_startButton);
    // These 54 frames are 0.9 s, and the 4 after them make 58, about 0.97 s. The frames spent in
    // the second tap make up the rest of the second.
    Steps(54);
    EXPECT_TRUE(Shown<MainMenuPanel>(UITypes::MainMenuPanel));
    Steps(4);
    EXPECT_FALSE(Shown<MainMenuPanel>(UITypes::MainMenuPanel));
    EXPECT_EQ(starts, 1);
    const Vector3 at = camera->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 100.0f, 1e-3f);
    EXPECT_NEAR(at.z, -82.0f, 1e-3f);
    EXPECT_FLOAT_EQ(menu->bg->color().a, 0.0f);
    EXPECT_FLOAT_EQ(menu->bg2->color().a, 0.0f);
    // The right edge is compared, so the whole button has to be outside the screen, not just its
    // centre.
    EXPECT_LT(menu->_startButton->gameObject().rectTransform()->WorldRect().xMax(), 0.0f)
        << "off the left edge";
}

TEST_F(Screens, OverlayReadsTheLevelOnEveryLoadAndRestart) {
    Start();
    UI().Show(UITypes::GamePlayPanel);
    GamePlayPanel* overlay = Screen<GamePlayPanel>(UITypes::GamePlayPanel);
    LevelManager* levels = Locator().LevelManager();
    // Completing a level moves the manager from 1 to 2. The event then carries 7, so a label
    // reading 7 would show that the wrong source was used.
    levels->LevelComplete();
    Locator().EventManager()->Trigger(Events::OnLevelLoaded(7));
    EXPECT_EQ(overlay->_levelText->text(), "2") << "the number comes from the level manager, not the event";
    Locator().EventManager()->Trigger(Events::RestartLevelButton{});
    EXPECT_EQ(overlay->_levelText->text(), "2");
}

TEST_F(Screens, WinAndLossShowTheirWordsAndTheButtonTriggersOnceOverThePile) {
    struct Row {
        bool win;
        const char* banner;
        const char* button;
        int nexts, restarts;
        const char* analytics;
    };
    // Each row expects one event and not the other: a win counts one next and no restart, a loss
    // the reverse. The analytics strings are compared whole, with their trailing space.
    const std::vector<Row> rows = {{true, "Level Completed!", "Continue", 1, 0, "Level_Completed "},
                                   {false, "GAME OVER!", "Play Again", 0, 1, "Level_Failed "}};
    Start();
    Watch();
    // A pile right behind the button: the press must not reach it.
    engine::GameObject* pile = engine::GameObject::Create("Pile");
    pile->AddComponent<engine::BoxCollider>()->size = {20, 20, 1};
    int boardPresses = 0;
    Locator().InputManager()->PointerDown +=
        [&](void*, std::shared_ptr<PointerDownEventArgs>) { ++boardPresses; };
    UI().Show(UITypes::GamePlayPanel);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.banner);
        nexts = restarts = 0;
        // The screen is brought up by the event, as at the end of a level, and not by a direct
        // Show.
        Locator().EventManager()->Trigger(Events::LevelEndEvent(row.win, false));
        LevelEndPanel* end = Screen<LevelEndPanel>(UITypes::LevelEndPanel);
        ASSERT_NE(end, nullptr);
        ASSERT_TRUE(end->gameObject().activeInHierarchy());
        EXPECT_TRUE(end->glowTurning());
        EXPECT_EQ(end->bannerText->text(), row.banner);
        EXPECT_EQ(end->buttonText->text(), row.button);
        EXPECT_EQ(end->bannerImage->sprite(), row.win ? end->winBanner : end->loseBanner);
        EXPECT_EQ(end->emojiImage->sprite(), row.win ? end->winEmoji : end->loseEmoji);
        EXPECT_NE(end->winBanner, end->loseBanner);
        EXPECT_NE(end->winEmoji, end->loseEmoji);
        // The glow shines gold for a win only.
        ASSERT_FALSE(end->glowImages.empty());
        for (const engine::Image* glow : end->glowImages) {
            EXPECT_EQ(glow->color(), row.win ? end->winGlowColor : end->loseGlowColor);
        }
        // The loss glow must be less than half as opaque as the win glow.
        EXPECT_LT(end->loseGlowColor.a, end->winGlowColor.a * 0.5f);
        EXPECT_EQ(AnalyticsEvents().back(), row.analytics);

        // Puts the pile 60 units along the ray through the button's centre, so a press that got
        // past the button would hit it. This is done per row, once the screen is up and its button
        // can be measured.
        pile->transform().SetPosition(
            camera
                ->ScreenPointToRay({end->levelEndButton->gameObject().rectTransform()->WorldRect().center().x,
                                    end->levelEndButton->gameObject().rectTransform()->WorldRect().center().y,
                                    0})
                .GetPoint(60));
        // Anywhere on the screen, the board gets no press while it is shown.
        Tap({30, 30});
        EXPECT_EQ(nexts + restarts, 0);
        Tap(*end->levelEndButton);
        EXPECT_EQ(nexts, row.nexts);
        EXPECT_EQ(restarts, row.restarts);
        EXPECT_FALSE(end->gameObject().activeInHierarchy());
        // The screen is hidden now, but its rectangle can still be read, so this tap lands on the
        // same spot and goes to the board.
        Tap(*end->levelEndButton);
        EXPECT_EQ(nexts + restarts, 1) << "one trigger per show";
    }
    // The count runs over both rows. In each, the corner tap is blocked, the button takes the
    // second and only the third gets through, which makes 1 + 1 = 2.
    EXPECT_EQ(boardPresses, 2) << "only the two presses after each screen hid reach the board";
    // The same instance served both ends; hidden, its glow no longer turns.
    LevelEndPanel* end = Screen<LevelEndPanel>(UITypes::LevelEndPanel);
    EXPECT_FALSE(end->glowTurning());
    // KillTarget returns how many tweens it ended, so 0 means that hiding left no rotation behind.
    EXPECT_EQ(engine::Tweens::KillTarget(*end->glowTransform), 0);
    // A third show of the same instance must start exactly one rotation; had the earlier shows
    // left theirs running, the count would be higher.
    Locator().EventManager()->Trigger(Events::LevelEndEvent(true, false));
    EXPECT_TRUE(end->glowTurning());
    EXPECT_EQ(engine::Tweens::KillTarget(*end->glowTransform), 1) << "one rotation, never stacked";
}

TEST_F(Screens, TheLevelEndScreenShownWithoutItsDataHidesItselfOnTheFirstShowAndLater) {
    Start();
    int boardPresses = 0;
    Locator().InputManager()->PointerDown +=
        [&](void*, std::shared_ptr<PointerDownEventArgs>) { ++boardPresses; };
    auto* provider = static_cast<BasicUIProvider*>(UI().UIProvider());
    // Counts the shown instances of the level end screen; a type without an entry counts as 0.
    const auto busy = [&] {
        auto it = provider->BusyUIBases().find(std::string(UITypes::LevelEndPanel));
        return it == provider->BusyUIBases().end() ? 0u : it->second.size();
    };
    // The first show makes the instance; the second finds it among the hidden ones.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE("show " + std::to_string(show + 1));
        // Cleared for each show, so the first show's error cannot satisfy the check of the second.
        log.Clear();
        boardPresses = 0;
        UI().Show(UITypes::LevelEndPanel, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelEndPanel is shown only with a LevelEndData"));
        // The instance must exist and yet be hidden, which tells a screen that closed itself from
        // one that was never made.
        ASSERT_NE(Screen<LevelEndPanel>(UITypes::LevelEndPanel), nullptr);
        EXPECT_FALSE(Shown<LevelEndPanel>(UITypes::LevelEndPanel));
        EXPECT_EQ(busy(), 0u);
        // A press in the open checks that the screen's block on the board went away with it.
        Tap({270, 480});
        EXPECT_EQ(boardPresses, 1) << "the board answers";
    }
}

} // namespace
