// How a level ends when the deck fills, played through real taps on levels made for it
// (the shipped assets with levels 2 to 4 replaced): the loss 5000 ms after the first dead
// end, the restart from "Play Again", a restart during the re-check, a second dead end after
// a re-check found a way out, a full deck while the win is on its way, and no press
// reaching the board while the level-end screen shows.
#include "support/MainGame.h"

#include "content/DeckBuilder.h"
#include "engine/input/Keyboard.h"
#include "engine/resources/Resources.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/grid/GridHelper.h"
#include "services/haptics/HapticFeedback.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr int Red = 10, Blue = 20, Purple = 30, Orange = 40, Green = 50, Yellow = 60;

json Pile(int row, int column, std::vector<int> colors) {
    json stacks = json::array();
    for (int c : colors) {
        stacks.push_back({{"bankNoteType", 10}, {"count", 10}, {"stackColor", c}});
    }
    return {{"slotType", 10}, {"coordinates", {row, column}}, {"banknoteStackDataList", stacks}};
}
json Level(int number, std::vector<std::pair<int, int>> orders, std::vector<json> piles) {
    json o = json::array();
    for (auto [color, count] : orders) {
        o.push_back({{"Color", color}, {"OrderCount", count}});
    }
    return {{"row", 5},        {"col", 7},    {"isActive", true},
            {"level", number}, {"orders", o}, {"characterColorCoordinates", piles}};
}

// Five single stacks that nobody wants first, in rows 0 and 2.
const std::vector<std::pair<int, int>> Fillers = {{0, 2}, {0, 4}, {0, 6}, {2, 0}, {2, 2}};

class GameFlowEnds : public testing_support::MainGame {
  protected:
    GameFlowEnds() : savedRoot(engine::Resources::Root()) {
        root = prefs.string() + "-resources";
        std::filesystem::remove_all(root);
        std::filesystem::copy(savedRoot, root, std::filesystem::copy_options::recursive);
        std::ifstream in(savedRoot / "GridMapContainer.json");
        json container = json::parse(in);
        // 2: red buried everywhere, so five fillers end it.
        container["levelList"][1] =
            Level(2, {{Red, 3}, {Blue, 3}},
                  {Pile(0, 0, {Red, Purple}), Pile(0, 2, {Yellow}), Pile(0, 4, {Orange}), Pile(0, 6, {Green}),
                   Pile(2, 0, {Purple}), Pile(2, 2, {Yellow}), Pile(2, 4, {Red, Orange}),
                   Pile(2, 6, {Red, Green}), Pile(4, 0, {Blue}), Pile(4, 2, {Blue}), Pile(4, 4, {Blue})});
        // 3: one order; the fillers are left for the win wait.
        container["levelList"][2] = Level(3, {{Red, 3}},
                                          {Pile(4, 0, {Red}), Pile(4, 2, {Red}), Pile(4, 4, {Red}),
                                           Pile(0, 2, {Yellow}), Pile(0, 4, {Orange}), Pile(0, 6, {Green}),
                                           Pile(2, 0, {Purple}), Pile(2, 2, {Yellow}), Pile(2, 4, {Purple})});
        // 4: the deck fills as red completes, blue is there to serve, green lies buried.
        container["levelList"][3] = Level(
            4, {{Red, 3}, {Blue, 3}, {Green, 3}},
            {Pile(4, 0, {Red}), Pile(4, 2, {Red}), Pile(4, 4, {Red}), Pile(3, 1, {Blue}), Pile(3, 3, {Blue}),
             Pile(3, 5, {Blue}), Pile(0, 2, {Yellow}), Pile(0, 4, {Orange}), Pile(0, 6, {Purple}),
             Pile(2, 0, {Yellow}), Pile(2, 2, {Orange}), Pile(1, 6, {Green, Purple})});
        std::ofstream(root / "GridMapContainer.json") << container.dump();
        engine::Resources::SetRoot(root);
    }
    ~GameFlowEnds() override {
        app.reset();
        engine::Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(root);
    }

    void StartLevel(int level) {
        Launch();
        Locator().LevelManager()->SetCurrentLevelIndex(level);
        Bus().Subscribe<Events::LevelEndEvent>(
            engine::Delegate<void(const Events::LevelEndEvent&)>([this](const Events::LevelEndEvent& e) {
                ends.push_back({e.IsWin, Frame()});
            }));
        Bus().Subscribe<Events::DeckIsFull>(
            engine::Delegate<void()>([this] { fullFrames.push_back(Frame()); }));
        StartFromMenu("Start Level " + std::to_string(level));
    }
    void WaitAndTap(int row, int column) {
        ASSERT_LT(StepUntil([&] { return Settled(); }, 1200), 1200);
        TapCell(row, column);
    }
    void FillDeck() {
        for (auto [row, column] : Fillers) {
            WaitAndTap(row, column);
        }
    }
    int EmptySlots() {
        int empty = 0;
        for (DeckSlot* slot : Flow().Deck()->deckSlots) {
            empty += slot->IsEmpty() ? 1 : 0;
        }
        return empty;
    }
    std::vector<bool> Outcomes() const {
        std::vector<bool> out;
        for (auto [win, frame] : ends) {
            out.push_back(win);
        }
        return out;
    }
    static std::size_t LightPulses() {
        return services::HapticFeedback::Count(services::HapticPulse::LightImpact);
    }

    std::filesystem::path savedRoot, root;
    std::vector<std::pair<bool, int>> ends;
    std::vector<int> fullFrames;
};

TEST_F(GameFlowEnds, DeadEndLosesOnce5000MsAfterTheFirstFullDeckAndPlayAgainRestartsTheLevel) {
    StartLevel(2);
    FillDeck();
    ASSERT_FALSE(fullFrames.empty());
    ASSERT_EQ(EmptySlots(), 0);
    // Further presses on the full deck change nothing; the loss still comes once.
    StepMs(1500);
    log.Clear();
    TapCell(0, 0);
    TapCell(2, 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Deck is full"), 2u);
    StepMs(7000);
    ASSERT_EQ(Outcomes(), std::vector<bool>{false});
    EXPECT_NEAR(ends[0].second - fullFrames.front(), 300, 1) << "5000 ms after the first dead end";
    Step();
    EXPECT_TRUE(ShowsText("GAME OVER!"));
    ASSERT_TRUE(ButtonPoint("Play Again"));

    TapButton("Play Again");
    Steps(5);
    EXPECT_FALSE(Shown(UITypes::LevelEndPanel));
    EXPECT_EQ(Locator().LevelManager()->CurrentLevelIndex(), 2);
    EXPECT_EQ(EmptySlots(), content::DeckSlotCount);
    EXPECT_TRUE(ShowsText("2"));
    EXPECT_EQ(Stacks(0, 2), 1) << "the level's piles are back";
    StepMs(8000);
    EXPECT_EQ(Outcomes(), std::vector<bool>{false});
}

TEST_F(GameFlowEnds, RestartDuringTheRecheckEndsNothingAndTheNewLoadChecksAfresh) {
    StartLevel(2);
    FillDeck();
    ASSERT_TRUE(Flow().IsDeckFull());
    StepMs(2000);
    // The customer queue's debug key R restarts the level.
    engine::Keyboard::Instance().InjectKeyDown(engine::Key::R);
    Step();
    EXPECT_FALSE(Flow().IsDeckFull());
    EXPECT_EQ(EmptySlots(), content::DeckSlotCount);
    StepMs(4000);
    EXPECT_TRUE(ends.empty()) << "the earlier load's re-check ended the new level";
    EXPECT_FALSE(Flow().IsDeckFull()) << "the earlier load's re-check touched the new level";

    fullFrames.clear();
    FillDeck();
    StepMs(6000);
    ASSERT_EQ(Outcomes(), std::vector<bool>{false});
    EXPECT_NEAR(ends[0].second - fullFrames.front(), 300, 1);
}

TEST_F(GameFlowEnds, SecondDeadEndAfterARecheckFoundAWayOutStillLoses) {
    StartLevel(4);
    WaitAndTap(4, 0);
    WaitAndTap(4, 2);
    WaitAndTap(4, 4);
    // The last red slot fills; the next customer comes 500 ms later: fill the deck meanwhile.
    StepUntil([] { return OrderTracker::ActiveOrder()->OrderCount == 0; });
    for (auto [row, column] : Fillers) {
        TapCell(row, column);
    }
    ASSERT_EQ(EmptySlots(), 0);
    ASSERT_TRUE(Flow().IsDeckFull()) << "red is gone from the board: the re-check runs";
    StepMs(5100);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(Flow().IsDeckFull()) << "blue can be served: a later dead end may check again";

    WaitAndTap(3, 1);
    WaitAndTap(3, 3);
    WaitAndTap(3, 5);
    // Green arrives to a full deck and green lies under purple.
    StepUntil(
        [] { return OrderTracker::ActiveOrder()->Color == StackColor::Green && OrderTracker::IsBusReady(); });
    StepMs(5500);
    EXPECT_EQ(Outcomes(), std::vector<bool>{false});
}

TEST_F(GameFlowEnds, FullDeckDuringTheWinWaitLosesNothingAndTheEndScreenTakesEveryPress) {
    StartLevel(3);
    WaitAndTap(4, 0);
    WaitAndTap(4, 2);
    WaitAndTap(4, 4);
    StepUntil([] { return OrderTracker::IsLevelEnd(); });
    for (auto [row, column] : Fillers) {
        TapCell(row, column);
    }
    ASSERT_EQ(EmptySlots(), 0);
    StepMs(8000);
    ASSERT_EQ(Outcomes(), std::vector<bool>{true}) << "one end, the win";
    Step();
    EXPECT_TRUE(ShowsText("Level Completed!"));
    EXPECT_FALSE(ShowsText("GAME OVER!"));

    // While the screen shows, a press on a pile reaches nothing; nor does the one on its button.
    const std::size_t pulses = LightPulses();
    TapCell(2, 4);
    EXPECT_EQ(Stacks(2, 4), 1);
    EXPECT_FALSE(Node(2, 4)->GetBanknote()->OnTransfer);
    TapButton("Continue");
    EXPECT_EQ(LightPulses(), pulses);
    Steps(5);
    EXPECT_EQ(Locator().LevelManager()->CurrentLevelIndex(), 4);
    EXPECT_EQ(EmptySlots(), content::DeckSlotCount);
}

} // namespace
