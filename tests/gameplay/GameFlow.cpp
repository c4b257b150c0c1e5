// The game played from start-up to the next level through real input only: the touch
// layer, the UI's button hit test, the main camera's ray cast and the input manager.
#include "support/MainGame.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"
#include "game/ui/tutorial/TutorialBlocker.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "services/haptics/HapticFeedback.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

nlohmann::json WinningTaps() {
    std::ifstream file(std::string(STACKSERVE_ASSET_DIR) + "/../tests/data/winning_taps.json");
    return nlohmann::json::parse(file);
}

class GameFlow : public testing_support::MainGame {
  protected:
    BasicNode* Node(int row, int column) {
        return dynamic_cast<BasicNode*>(GridHelper::GetNode(row, column));
    }
    int Stacks(int row, int column) {
        BasicNode* node = Node(row, column);
        return node && node->GetBanknote() ? node->GetBanknote()->StackCount() : 0;
    }
    static std::size_t LightPulses() {
        return services::HapticFeedback::Count(services::HapticPulse::LightImpact);
    }
    TutorialBlocker* Blocker() {
        auto* provider = static_cast<BasicUIProvider*>(Locator().UIManager()->UIProvider());
        auto it = provider->BusyUIBases().find(std::string(UITypes::TutorialBlocker));
        if (it == provider->BusyUIBases().end() || it->second.empty()) {
            return nullptr;
        }
        return dynamic_cast<TutorialBlocker*>(it->second.front());
    }
    // Where the tutorial's hand stands, and where the camera sees the pile's top stack.
    Vector2 HandPoint() {
        const Vector3 p = Blocker()->hand->position();
        return {p.x, p.y};
    }
    Vector2 TopStackPoint(int row, int column) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            Node(row, column)->GetBanknote()->TopStack()->transform().position());
        return {p.x, p.y};
    }
    // Waits for the game to settle, then taps the cell.
    void PlayTap(int row, int column) {
        ASSERT_LT(StepUntil([&] { return Settled(); }, 1200), 1200) << "the game never settled";
        ASSERT_GT(Stacks(row, column), 0) << "a tap on a cell without money at " << row << ", " << column;
        const std::optional<Vector2> at = content::script::CellScreenPoint(row, column);
        ASSERT_TRUE(at);
        engine::RaycastHit hit;
        ASSERT_TRUE(
            engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay({at->x, at->y, 0}), hit));
        ASSERT_EQ(&hit.collider->gameObject(), &Node(row, column)->gameObject())
            << "a taller pile in front hides the one at " << row << ", " << column;
        Tap(*at);
    }
    void WatchLevelEnds() {
        Bus().Subscribe<Events::LevelEndEvent>(engine::Delegate<void(const Events::LevelEndEvent&)>(
            [this](const Events::LevelEndEvent& e) { ends.push_back(e.IsWin); }));
    }
    std::vector<bool> ends;
};

TEST_F(GameFlow, FreshStartPlaysTheTutorialAndLevelOneThenLevelTwoAndASecondRunSkipsTheTutorial) {
    Launch();
    WatchLevelEnds();
    // The intro for 3000 ms, then the menu with its start button.
    EXPECT_TRUE(Shown(UITypes::IntroPanel));
    StepMs(2900);
    EXPECT_TRUE(Shown(UITypes::IntroPanel));
    EXPECT_FALSE(ButtonPoint("Start Level 1"));
    StepMs(200);
    EXPECT_FALSE(Shown(UITypes::IntroPanel));
    ASSERT_TRUE(Shown(UITypes::MainMenuPanel));

    TapButton("Start Level 1");
    ASSERT_NE(Node(3, 4), nullptr) << "the start press loads level 1";
    // One long frame ends both the camera's start move and the tutorial's 1000 ms wait, as
    // a slow frame on a real clock does: the hand must still be placed from the final pose.
    Steps(10);
    Step(0.9f);
    EXPECT_EQ(engine::Camera::main()->transform().position(), content::CameraInPlay);
    EXPECT_FALSE(Shown(UITypes::MainMenuPanel));

    // The first step's overlay near 1000 ms after the load, its hand on the pile.
    StepUntil([&] { return Blocker() != nullptr; }, 2);
    ASSERT_NE(Blocker(), nullptr) << "no tutorial overlay";
    EXPECT_NEAR(HandPoint().x, TopStackPoint(3, 4).x, 1.0f);
    EXPECT_NEAR(HandPoint().y, TopStackPoint(3, 4).y, 1.0f);

    // Under the cover, another pile only pulses; empty space gives nothing at all.
    std::size_t pulses = LightPulses();
    TapCell(1, 2);
    EXPECT_EQ(LightPulses(), pulses + 1);
    EXPECT_EQ(Stacks(1, 2), 1);
    EXPECT_EQ(Locator().TutorialManager()->GetTutorialState(TutorialType::FirstTouch),
              TutorialState::Ongoing);
    pulses = LightPulses();
    log.Clear();
    Tap({5, 5});
    EXPECT_EQ(LightPulses(), pulses);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No target found"));

    // The three guided taps, then the rest of the level by the checker's winning taps.
    const nlohmann::json taps = WinningTaps().at("1");
    const TutorialType steps[] = {TutorialType::FirstTouch, TutorialType::SecondTouch,
                                  TutorialType::ThirdTouch};
    for (std::size_t i = 0; i < taps.size(); ++i) {
        SCOPED_TRACE("tap " + std::to_string(i + 1));
        ASSERT_TRUE(ends.empty());
        if (i < 3) {
            ASSERT_EQ(Locator().TutorialManager()->GetTutorialState(steps[i]), TutorialState::Ongoing);
            TapCell(taps[i][0].get<int>(), taps[i][1].get<int>());
            EXPECT_EQ(Locator().TutorialManager()->GetTutorialState(steps[i]), TutorialState::Completed);
        } else {
            PlayTap(taps[i][0].get<int>(), taps[i][1].get<int>());
        }
    }
    EXPECT_EQ(Blocker(), nullptr);
    StepUntil([&] { return !ends.empty(); }, 900);
    ASSERT_EQ(ends, std::vector<bool>{true});
    Step();
    EXPECT_TRUE(ShowsText("Level Completed!"));
    ASSERT_TRUE(ButtonPoint("Continue"));

    TapButton("Continue");
    Steps(5);
    EXPECT_FALSE(Shown(UITypes::LevelEndPanel));
    EXPECT_EQ(Locator().LevelManager()->CurrentLevelIndex(), 2);
    EXPECT_TRUE(ShowsText("2")) << "the overlay's level badge";
    const nlohmann::json stored = Stored();
    EXPECT_EQ(stored["State"]["CurrentLevel"], 2);
    EXPECT_EQ(stored["TutorialData"],
              (nlohmann::json{{"FirstTouch", 2}, {"SecondTouch", 2}, {"ThirdTouch", 2}}));
    EXPECT_EQ(AnalyticsEvents(),
              (std::vector<std::string>{"Level_Started |1", "Tutorial_Started|0", "Tutorial_Started|0",
                                        "Tutorial_Completed|0", "Tutorial_Started|0", "Tutorial_Completed|0",
                                        "Tutorial_Completed|0", "Level_Completed |1", "Level_Started |2"}));

    // A second run on the same data directory: level 2, no tutorial.
    Restart();
    Launch();
    StartFromMenu("Start Level 2");
    StepMs(2000);
    EXPECT_EQ(Locator().LevelManager()->CurrentLevelIndex(), 2);
    EXPECT_EQ(Blocker(), nullptr);
    EXPECT_TRUE(ShowsText("2"));
}

TEST_F(GameFlow, ClosedAfterTheFirstStepTheNextRunNeverFeedsItAndRunsNoOtherStep) {
    Launch();
    StartFromMenu("Start Level 1");
    StepUntil([&] { return Blocker() != nullptr; }, 120);
    ASSERT_NE(Blocker(), nullptr);
    TapCell(3, 4);
    ASSERT_EQ(Locator().TutorialManager()->GetTutorialState(TutorialType::FirstTouch),
              TutorialState::Completed);
    const std::size_t events = AnalyticsEvents().size();

    Restart();
    Launch();
    StartFromMenu("Start Level 1");
    StepMs(3000);
    EXPECT_EQ(Blocker(), nullptr);
    TutorialManager& tutorials = *Locator().TutorialManager();
    EXPECT_EQ(tutorials.GetTutorialState(TutorialType::FirstTouch), TutorialState::Completed);
    EXPECT_EQ(tutorials.GetTutorialState(TutorialType::SecondTouch), TutorialState::Waiting);
    EXPECT_EQ(tutorials.GetTutorialState(TutorialType::ThirdTouch), TutorialState::Waiting);
    // Only the new level start was reported; the remaining piles answer every press.
    const std::vector<std::string> after = AnalyticsEvents();
    ASSERT_EQ(after.size(), events + 1);
    EXPECT_EQ(after.back(), "Level_Started |1");
    TapCell(3, 6);
    EXPECT_TRUE(Node(3, 6)->GetBanknote()->OnTransfer);
}

} // namespace

namespace {

// Every shipped level from a fresh start of that level, played by the checker's winning
// taps through real taps, the player waiting for the game to settle before each: each ends
// in "Level Completed!", and no pool makes an object on the way.
class ShippedLevel : public GameFlow, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, WinningTapsWinThroughRealTaps) {
    const int level = GetParam();
    Launch();
    WatchLevelEnds();
    Locator().LevelManager()->SetCurrentLevelIndex(level);
    const std::map<std::string, std::size_t> made = Made();
    StartFromMenu("Start Level " + std::to_string(level));
    const nlohmann::json taps = WinningTaps().at(std::to_string(level));
    int tap = 0;
    for (const auto& cell : taps) {
        SCOPED_TRACE("tap " + std::to_string(++tap));
        ASSERT_TRUE(ends.empty()) << "the level ended before its taps did";
        PlayTap(cell.at(0).get<int>(), cell.at(1).get<int>());
    }
    StepUntil([&] { return !ends.empty(); }, 900);
    ASSERT_EQ(ends, std::vector<bool>{true});
    Step();
    EXPECT_TRUE(ShowsText("Level Completed!"));
    EXPECT_TRUE(ButtonPoint("Continue"));
    EXPECT_EQ(Made(), made) << "a pool made objects during play";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, 21),
                         [](const auto& row) { return "Level" + std::to_string(row.param); });

} // namespace
