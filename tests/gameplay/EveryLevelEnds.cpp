// Plays that used to leave a level with neither a win nor a loss, through real taps in the
// main scene: a deck stack that was never offered again, a dead end that appeared as a flight
// landed, the tutorial tapped early, skipped with D or hidden under the store, a served
// customer's arrival reaching the next level, and the last line that ends a level nothing
// can change any more. Also the piles' touch targets.
#include "support/MainGame.h"

#include "content/store/CoinCounter.h"
#include "engine/input/Keyboard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/coin/CoinPanelController.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/customers/CaseManager.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/grid/BasicGridProvider.h"
#include "game/gameplay/level/LevelLiveness.h"
#include "game/gameplay/stacks/StackController.h"
#include "game/store/storescreen/StorePanel.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "services/haptics/HapticFeedback.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>;

constexpr const char* LastLine = "stopped answering";
// Level 2, 1.5 s apart from 1 s after the start press: the board empties while red holds
// 10, 5, 5 and a red 10 waits in the deck.
const Cells HumanPaceLevel2 = {{0, 6}, {0, 6}, {2, 3}, {2, 3}, {4, 4}, {4, 4}, {4, 2}, {4, 2}};

class EveryLevelEnds : public testing_support::MainGame {
  protected:
    // From a fresh start at that level (level 1 plays the tutorial); the start is pressed.
    void StartLevel(int level) {
        Launch();
        Locator().LevelManager()->SetCurrentLevelIndex(level);
        Bus().Subscribe<Events::LevelEndEvent>(
            engine::Delegate<void(const Events::LevelEndEvent&)>([this](const Events::LevelEndEvent& e) {
                ends.push_back(e.IsWin);
                endFrames.push_back(Frame());
            }));
        StartFromMenu("Start Level " + std::to_string(level));
    }
    void WaitAndTap(int row, int column) {
        ASSERT_LT(StepUntil([&] { return Settled(); }, 1200), 1200) << "the game never settled";
        TapCell(row, column);
    }
    TutorialState State(TutorialType type) { return Locator().TutorialManager()->GetTutorialState(type); }
    int EmptySlots() {
        int empty = 0;
        for (DeckSlot* slot : Flow().Deck()->deckSlots) {
            empty += slot->IsEmpty() ? 1 : 0;
        }
        return empty;
    }
    static std::size_t LightPulses() {
        return services::HapticFeedback::Count(services::HapticPulse::LightImpact);
    }
    engine::Vector2 Centre(const engine::Component& c) {
        return c.gameObject().rectTransform()->WorldRect().center();
    }

    std::vector<bool> ends;
    std::vector<int> endFrames;
};

TEST_F(EveryLevelEnds, ADeckStackTheCustomerNeedsIsOfferedWhenATransferEnds) {
    StartLevel(2);
    StepMs(1000);
    for (auto [row, column] : HumanPaceLevel2) {
        TapCell(row, column);
        StepMs(1500);
    }
    StepUntil([&] { return !ends.empty(); }, 1200);
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, LastLine));
}

TEST_F(EveryLevelEnds, ADeadEndThatAppearsWhenAFlightLandsLosesByTheRules) {
    StartLevel(12);
    // Orange is served, then the deck fills while yellow waits, leaving red on (1, 4) over
    // its yellow 5.
    for (auto [row, column] : Cells{{0, 5}, {2, 6}, {3, 3}, {0, 2}, {0, 2}, {0, 2}, {3, 3}, {3, 3}}) {
        WaitAndTap(row, column);
    }
    ASSERT_LT(StepUntil([&] { return Settled(); }, 1200), 1200);
    ASSERT_EQ(EmptySlots(), 0);
    ASSERT_EQ(OrderTracker::ActiveOrder()->Color, StackColor::Yellow);
    // Yellow's reachable stacks: 10, 10 and, the last, 5; then nothing more is tapped.
    WaitAndTap(3, 0);
    WaitAndTap(2, 6);
    WaitAndTap(0, 5);
    const int sent = Frame();
    ASSERT_FALSE(Flow().IsDeckFull()) << "the flying stack still counts as a way out";
    StepUntil([&] { return Flow().IsDeckFull(); }, 120);
    ASSERT_TRUE(Flow().IsDeckFull()) << "the landing found the dead end";
    const int landed = Frame();
    EXPECT_LT(landed - sent, 60);
    StepMs(6000);
    ASSERT_EQ(ends, std::vector<bool>{false});
    EXPECT_NEAR(endFrames[0] - landed, 300, 1) << "5000 ms after the landing";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, LastLine));
    Step();
    EXPECT_TRUE(ShowsText("GAME OVER!"));
}

TEST_F(EveryLevelEnds, ATutorialPileTappedDuringTheStartSlideCompletesItsStepAndTheLevelPlaysOn) {
    StartLevel(1);
    StepMs(300);
    TapCell(3, 4);
    ASSERT_EQ(Stacks(3, 4), 1);
    // Its step is due while the stack flies: it waits, then finds the pile empty.
    StepMs(1200);
    EXPECT_FALSE(TutorialShown()) << "a step pointing at a stack in flight";
    StepUntil([&] { return State(TutorialType::FirstTouch) == TutorialState::Completed; }, 120);
    EXPECT_EQ(State(TutorialType::FirstTouch), TutorialState::Completed);
    // The next steps run as usual, and every other pile is served.
    ASSERT_EQ(State(TutorialType::SecondTouch), TutorialState::Ongoing);
    ASSERT_TRUE(TutorialShown());
    for (auto [row, column] : Cells{{4, 5}, {3, 6}, {1, 1}, {1, 2}, {1, 3}}) {
        WaitAndTap(row, column);
    }
    EXPECT_EQ(State(TutorialType::ThirdTouch), TutorialState::Completed);
    StepUntil([&] { return !ends.empty(); }, 900);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(EveryLevelEnds, NextLevelKeyEndsARunningStepAndRestartKeyKeepsIt) {
    StartLevel(1);
    StepUntil([&] { return TutorialShown(); }, 300);
    ASSERT_EQ(State(TutorialType::FirstTouch), TutorialState::Ongoing);
    engine::Keyboard::Instance().InjectKeyDown(engine::Key::R);
    Step();
    EXPECT_EQ(State(TutorialType::FirstTouch), TutorialState::Ongoing);
    EXPECT_TRUE(TutorialShown());

    engine::Keyboard::Instance().InjectKeyDown(engine::Key::D);
    Step();
    EXPECT_EQ(Locator().LevelManager()->CurrentLevelIndex(), 2);
    for (TutorialType type :
         {TutorialType::FirstTouch, TutorialType::SecondTouch, TutorialType::ThirdTouch}) {
        EXPECT_EQ(State(type), TutorialState::Completed);
    }
    EXPECT_FALSE(TutorialShown());
    WaitAndTap(0, 6);
    EXPECT_TRUE(Node(0, 6)->GetBanknote()->OnTransfer) << "level 2's piles answer";
}

TEST_F(EveryLevelEnds, TheStoreOpenedDuringTheStartSlideHoldsTheStepUntilItCloses) {
    StartLevel(1);
    CoinPanelController* counter = nullptr;
    for (const auto& object : engine::Scene::Active()->objects()) {
        auto* c = object->GetComponent<CoinPanelController>();
        if (c && object->activeInHierarchy()) {
            counter = c;
        }
    }
    ASSERT_NE(counter, nullptr);
    Tap(Centre(*counter));
    ASSERT_TRUE(Shown(UITypes::StorePanel));
    StepMs(3000);
    EXPECT_FALSE(TutorialShown()) << "the step's cover over the store";
    auto* provider = static_cast<BasicUIProvider*>(Locator().UIManager()->UIProvider());
    auto* store =
        dynamic_cast<StorePanel*>(provider->BusyUIBases().at(std::string(UITypes::StorePanel)).back());
    Tap(Centre(*store->closeButton));
    EXPECT_FALSE(Shown(UITypes::StorePanel));
    Step();
    EXPECT_TRUE(TutorialShown());
    TapCell(3, 4);
    EXPECT_EQ(State(TutorialType::FirstTouch), TutorialState::Completed);
}

TEST_F(EveryLevelEnds, ContinuePressedBeforeTheServedCustomerArrivesLeavesTheNewLineWalking) {
    StartLevel(2);
    StepMs(1000);
    for (auto [row, column] : HumanPaceLevel2) {
        TapCell(row, column);
        StepMs(1500);
    }
    StepUntil([&] { return ButtonPoint("Continue").has_value(); }, 600);
    ASSERT_EQ(ends, std::vector<bool>{true});
    TapButton("Continue");
    ASSERT_EQ(Locator().LevelManager()->CurrentLevelIndex(), 3);
    CaseController* front = Queue().CaseController();
    // Until the new front customer reaches the counter, nobody is ready for money.
    while (front->transform().localPosition().x < -1e-3f) {
        ASSERT_FALSE(OrderTracker::IsBusReady()) << "a customer walking away reported its arrival";
        Step();
    }
    StepUntil([] { return OrderTracker::IsBusReady(); }, 120);
    EXPECT_TRUE(OrderTracker::IsBusReady());
}

TEST_F(EveryLevelEnds, ASettledLevelWhereNoPileCanSendEndsAsALossOnce) {
    StartLevel(2);
    ASSERT_LT(StepUntil([&] { return Settled(); }, 1200), 1200);
    InGameController::Liveness live = Flow().CheckLiveness();
    EXPECT_TRUE(live.playing && live.settled && live.anyPileWouldSend);
    // The ready flag lost: the deck is open, so the piles still send.
    OrderTracker::BusLeaved();
    Steps(5);
    EXPECT_TRUE(ends.empty());
    // Four stacks into the deck, one slot left; then with the flag lost again the board's
    // last sends fill it, and nothing can send any more.
    for (auto [row, column] : Cells{{0, 6}, {2, 3}, {4, 4}, {4, 2}, {0, 6}}) {
        ASSERT_LT(StepUntil([&] { return LevelActivity::Settled(); }, 1200), 1200);
        OrderTracker::BusLeaved();
        TapCell(row, column);
    }
    StepUntil([&] { return !ends.empty(); }, 600);
    ASSERT_EQ(ends, std::vector<bool>{false});
    std::size_t warnings = 0;
    for (const engine::CaptureSink::Entry& e : log.Entries()) {
        warnings += e.level == engine::LogLevel::Warning && e.message.find(LastLine) != std::string::npos;
    }
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning,
                                 "Level 2 stopped answering: settled, no pile would send; the order of Blue "
                                 "wants 3, customer not ready, deck [Blue, Blue, Red, Blue, Blue], 3 piles"));
    Step();
    EXPECT_TRUE(ShowsText("GAME OVER!"));
    StepMs(3000);
    EXPECT_EQ(ends.size(), 1u) << "one level end per load";
    TapButton("Play Again");
    Steps(5);
    EXPECT_EQ(Stacks(0, 6), 2) << "the level starts again";
}

TEST_F(EveryLevelEnds, ALevelEndHidesTheRunningStepSoItsScreenCanBePressed) {
    StartLevel(1);
    StepUntil([&] { return TutorialShown(); }, 300);
    ASSERT_TRUE(TutorialShown());
    OrderTracker::RaiseLevelEnd(false, false);
    Step();
    EXPECT_FALSE(TutorialShown());
    EXPECT_EQ(State(TutorialType::FirstTouch), TutorialState::Completed);
    TapButton("Play Again");
    Steps(5);
    EXPECT_FALSE(Shown(UITypes::LevelEndPanel));
    // The next step shows on the restarted level.
    StepUntil([&] { return TutorialShown(); }, 60);
    EXPECT_EQ(State(TutorialType::SecondTouch), TutorialState::Ongoing);
}

TEST_F(EveryLevelEnds, APileAnswersOverItsWholeCellAndAnEmptyNodeNotAtAll) {
    StartLevel(2);
    ASSERT_LT(StepUntil([&] { return Settled(); }, 1200), 1200);
    const float cell = BasicGridProvider::cellSizeX();
    BasicNode* node = Node(4, 4);
    ASSERT_NE(node, nullptr);
    // 45 % of a cell from the centre, along the row and along the column, on the pile's top.
    const float top = node->BoxCollider()->size.y - 0.01f;
    const engine::Vector3 centre = node->transform().position();
    for (engine::Vector3 offset :
         {engine::Vector3{0.45f * cell, top, 0}, engine::Vector3{0, top, 0.45f * cell}}) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(centre + offset);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay(screen), hit));
        EXPECT_EQ(&hit.collider->gameObject(), &node->gameObject());
    }
    const engine::Vector3 screen =
        engine::Camera::main()->WorldToScreenPoint(centre + engine::Vector3{0.45f * cell, top, 0});
    const int before = Stacks(4, 4);
    Tap({screen.x, screen.y});
    EXPECT_EQ(Stacks(4, 4), before) << "the stack is on its way";
    EXPECT_TRUE(node->GetBanknote()->OnTransfer);

    // A node that never carried a pile.
    ASSERT_NE(Node(0, 0), nullptr);
    ASSERT_EQ(Node(0, 0)->GetBanknote(), nullptr);
    ASSERT_LT(StepUntil([&] { return Settled(); }, 1200), 1200);
    const std::size_t pulses = LightPulses();
    log.Clear();
    TapCell(0, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No target found"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, "banknote stack is null"));
    EXPECT_EQ(LightPulses(), pulses);
}

} // namespace
