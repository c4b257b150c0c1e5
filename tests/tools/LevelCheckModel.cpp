// The level checker's model of the rules on tiny hand-made levels: where a tapped stack
// goes, partial transfers, the deck's hand-over walk and its limit, the frame timing of a
// late fill, the loss dead end, the tutorial gate and the first tap during the walk-in.
#include "tools/levelcheck/Model.h"
#include "tools/levelcheck/Search.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace levelcheck;

StackColor ColorOf(char c) {
    switch (c) {
    case 'R':
        return StackColor::Red;
    case 'B':
        return StackColor::Blue;
    case 'G':
        return StackColor::Green;
    default:
        return StackColor::Default;
    }
}

// "R10 B1": a red stack of 10 at the bottom with a blue stack of 1 on top.
LevelPile Pile(int row, int col, const std::string& stacks) {
    LevelPile pile;
    pile.row = row;
    pile.col = col;
    std::istringstream in(stacks);
    std::string s;
    while (in >> s) {
        BanknoteStackData d;
        d.stackColor = ColorOf(s[0]);
        d.count = std::stoi(s.substr(1));
        pile.stacks.push_back(d);
    }
    return pile;
}

Level MakeLevel(const std::string& orders, std::vector<LevelPile> piles, int rows = 5, int cols = 7) {
    Level level;
    level.row = rows;
    level.col = cols;
    level.isActive = true;
    level.level = 1;
    for (char c : orders) {
        level.orders.push_back({ColorOf(c), 3});
    }
    level.piles = std::move(piles);
    return level;
}

DeckSlotState Slot(const std::string& s) {
    if (s.empty()) {
        return {};
    }
    return {static_cast<uint8_t>(std::stoi(s.substr(1))), ColorOf(s[0])};
}

std::array<DeckSlotState, kDeckSlots> Deck(std::vector<std::string> slots) {
    std::array<DeckSlotState, kDeckSlots> deck{};
    for (size_t i = 0; i < slots.size(); ++i) {
        deck[i] = Slot(slots[i]);
    }
    return deck;
}

struct TapCase {
    const char* name;
    std::string orders;
    std::vector<LevelPile> piles;
    // The settled state before the tap: deck, money slots, active order and its count.
    std::vector<std::string> deckBefore;
    std::array<uint8_t, 3> moneyBefore;
    int orderBefore;
    int countBefore;
    int tapped; // pile index
    // Expected afterwards.
    std::vector<std::string> deckAfter;
    std::array<uint8_t, 3> moneyAfter;
    int orderAfter;
    int countAfter;
    int topLeftOnTapped; // banknotes on the tapped pile's top after the tap
    Outcome outcome;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class TapTable : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapTable, SettlesAsTheRulesSay) {
    const TapCase& c = GetParam();
    Model model(MakeLevel(c.orders, c.piles), false);
    State s = model.Initial();
    s.deck = Deck(c.deckBefore);
    s.money = c.moneyBefore;
    s.order = c.orderBefore;
    s.orderCount = c.countBefore;

    State after = model.Tap(s, c.tapped);

    EXPECT_EQ(after.outcome, c.outcome);
    if (c.outcome == Outcome::Won) {
        return;
    }
    EXPECT_EQ(after.deck, Deck(c.deckAfter));
    EXPECT_EQ(after.money, c.moneyAfter);
    EXPECT_EQ(after.order, c.orderAfter);
    EXPECT_EQ(after.orderCount, c.countAfter);
    EXPECT_EQ(after.top[c.tapped], c.topLeftOnTapped);
}

const TapCase kTapCases[] = {
    {"ActiveColourGoesStraightToTheCustomer",
     "R",
     {Pile(0, 0, "R10 R10")},
     {},
     {0, 0, 0},
     0,
     3,
     0,
     {},
     {10, 0, 0},
     0,
     2,
     10,
     Outcome::Playing},
    {"OtherColourGoesToTheFirstEmptySlot",
     "R",
     {Pile(0, 0, "R10 B4")},
     {"G2"},
     {0, 0, 0},
     0,
     3,
     0,
     {"G2", "B4"},
     {0, 0, 0},
     0,
     3,
     10,
     Outcome::Playing},
    {"SmallStackLeavesTheMoneySlotOpen",
     "R",
     {Pile(0, 0, "R4"), Pile(0, 1, "R10")},
     {},
     {0, 0, 0},
     0,
     3,
     0,
     {},
     {4, 0, 0},
     0,
     3,
     0,
     Outcome::Playing},
    {"StackFillingTheSlotLowersTheOrder",
     "R",
     {Pile(0, 0, "R7"), Pile(0, 1, "R10")},
     {},
     {3, 0, 0},
     0,
     3,
     0,
     {},
     {10, 0, 0},
     0,
     2,
     0,
     Outcome::Playing},
    {"LargerStackMovesOnlyWhatFitsAndKeepsTheRest",
     "R",
     {Pile(0, 0, "R10")},
     {},
     {3, 0, 0},
     0,
     3,
     0,
     {},
     {10, 0, 0},
     0,
     2,
     3,
     Outcome::Playing},
    // The rest stays in the deck slot until the transfer ends, then goes on to the next slot.
    {"DeckStackIntoASlotWithLessRoomSendsTheRestOnAfterwards",
     "RB",
     {Pile(0, 0, "B1"), Pile(0, 1, "R10")},
     {"R8"},
     {6, 0, 0},
     0,
     3,
     0,
     {"", "B1"},
     {10, 4, 0},
     0,
     2,
     0,
     Outcome::Playing},
    // Deck full: the tap sends nothing but the walk still hands over, at most OrderCount slots;
    // the first transfer to end offers the third.
    {"FullDeckTapHandsOverUpToTheOrderCountThenOffersAgain",
     "RB",
     {Pile(0, 0, "B1")},
     {"R2", "R2", "R2", "G1", "G1"},
     {0, 0, 0},
     0,
     2,
     0,
     {"", "", "", "G1", "G1"},
     {4, 2, 0},
     0,
     2,
     1,
     Outcome::Playing},
    // The walk fills one money slot per deck slot while the tap fills the first; the first
    // transfer to end (slot 1) takes 8 of the 9, the tap's end takes the last one.
    {"WalkFillsOneMoneySlotPerSlotAndEndedTransfersOfferTheRest",
     "R",
     {Pile(0, 0, "R3"), Pile(0, 1, "R10")},
     {"R2", "R5", "R9"},
     {0, 0, 0},
     0,
     3,
     0,
     {},
     {4, 10, 5},
     0,
     2,
     0,
     Outcome::Playing},
    // Slot 2 fills at frame 35 and completes the order; the send-off 500 ms later (frame 65)
    // makes blue active in the same frame as slot 0's fill lands (delays run before tweens):
    // that fill of the served customer lowers no order, neither does one landing earlier.
    {"LateFillOfAServedCustomerLowersNoOrder",
     "RB",
     {Pile(0, 0, "R7"), Pile(0, 1, "B10")},
     {"R2"},
     {3, 10, 8},
     0,
     2,
     0,
     {},
     {0, 0, 0},
     1,
     3,
     0,
     Outcome::Playing},
    {"FillLandingBeforeTheSendOffLeavesTheNextOrderWhole",
     "RB",
     {Pile(0, 0, "R5"), Pile(0, 1, "B10")},
     {"R2"},
     {5, 10, 8},
     0,
     2,
     0,
     {},
     {0, 0, 0},
     1,
     3,
     0,
     Outcome::Playing},
    // The next customer's arrival hands over the deck's blue stacks, which serve it.
    {"ArrivalHandsOverTheDeckAndTheLastOrderWins",
     "RB",
     {Pile(0, 0, "R10")},
     {"B10", "B10", "B10"},
     {10, 10, 0},
     0,
     1,
     0,
     {},
     {0, 0, 0},
     1,
     0,
     0,
     Outcome::Won},
    {"FullDeckWithoutTheActiveColourAnywhereLoses",
     "RB",
     {Pile(0, 0, "R10 B1 B1"), Pile(0, 1, "B10")},
     {"B1", "B1", "B1", "B1"},
     {0, 0, 0},
     0,
     3,
     0,
     {"B1", "B1", "B1", "B1", "B1"},
     {0, 0, 0},
     0,
     3,
     1,
     Outcome::Lost},
    // The flight of the last red stack counted as a way out when it took off; its landing
    // checks again and starts the loss re-check.
    {"ServingTheLastReachableStackWithAFullDeckLosesByTheRules",
     "RB",
     {Pile(0, 0, "R10"), Pile(0, 1, "B10")},
     {"B1", "B1", "B1", "B1", "B1"},
     {0, 0, 0},
     0,
     3,
     0,
     {"B1", "B1", "B1", "B1", "B1"},
     {10, 0, 0},
     0,
     2,
     0,
     Outcome::Lost},
    {"NothingLeftToSendEndsByTheLastLine",
     "R",
     {Pile(0, 0, "R4")},
     {},
     {0, 0, 0},
     0,
     3,
     0,
     {},
     {4, 0, 0},
     0,
     3,
     0,
     Outcome::LastLine},
    {"FullDeckWithTheActiveColourOnAPileGoesOn",
     "RB",
     {Pile(0, 0, "R10 B1"), Pile(0, 1, "B10")},
     {"B1", "B1", "B1", "B1"},
     {0, 0, 0},
     0,
     3,
     0,
     {"B1", "B1", "B1", "B1", "B1"},
     {0, 0, 0},
     0,
     3,
     10,
     Outcome::Playing},
};

INSTANTIATE_TEST_SUITE_P(Model, TapTable, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(LevelCheckModel, CustomersWalkInBeforeTheFirstTap) {
    Model model(MakeLevel("RB", {Pile(0, 0, "R10")}), false);
    State s = model.Initial();
    EXPECT_EQ(s.order, 0);
    EXPECT_EQ(s.orderCount, 3);
    EXPECT_EQ(s.outcome, Outcome::Playing);
    // Bag closing (21 frames of blending, 550 ms), then 10 units at 12 units per second.
    EXPECT_EQ(Model::ArrivalFrame(), 103);
}

Level TutorialLevel() {
    return MakeLevel("RB", {Pile(3, 4, "R10"), Pile(4, 5, "R10"), Pile(3, 6, "R10"),
                            Pile(1, 1, "B10 B10 B10"), Pile(0, 0, "B1")});
}

TEST(LevelCheckModel, TutorialGateLetsOnlyItsCellsSendInOrder) {
    Model model(TutorialLevel(), true);
    State s = model.Initial();
    ASSERT_EQ(s.tutorialStep, 0);
    EXPECT_EQ(model.Moves(s), std::vector<int>{0});
    EXPECT_EQ(model.Tappable(s).size(), 5u);

    EXPECT_EQ(model.Tap(s, 3), s) << "a tap elsewhere is swallowed";
    EXPECT_EQ(model.Tap(s, 1), s) << "the second cell waits for the first";

    s = model.Tap(s, 0);
    EXPECT_EQ(s.tutorialStep, 1);
    EXPECT_EQ(s.money, (std::array<uint8_t, 3>{10, 0, 0}));
    EXPECT_EQ(model.Moves(s), std::vector<int>{1});
    s = model.Tap(model.Tap(s, 1), 2);
    EXPECT_EQ(s.tutorialStep, 3);
    EXPECT_EQ(s.order, 1) << "the three tutorial taps serve the first customer";
    EXPECT_EQ(model.Moves(s).size(), 2u);
}

TEST(LevelCheckModel, FirstTutorialTapDuringTheWalkInGoesThroughTheDeck) {
    // A stack of 1 tapped at 1.0 s lands before the arrival (which hands it over); a stack
    // of 10 is still flying in then and goes on 1200 ms after landing. Either way it serves.
    for (const char* first : {"R1", "R10"}) {
        Level level = TutorialLevel();
        level.piles[0] = Pile(3, 4, first);
        Model model(level, true);
        for (int frame : {kTutorialStartFrame, Model::ArrivalFrame() - 1}) {
            State s = model.InitialWithEarlyTap(0, frame);
            EXPECT_EQ(s.tutorialStep, 1) << first << " at frame " << frame;
            EXPECT_EQ(s.deck, Deck({})) << first << " at frame " << frame;
            EXPECT_EQ(s.money[0], level.piles[0].stacks[0].count) << first << " at frame " << frame;
        }
    }
}

TEST(LevelCheckModel, TutorialStepWhosePileIsEmptyCompletesAsIfTapped) {
    // The first cell's only stack was tapped 0.3 s after the load, before its step was due.
    Level level = TutorialLevel();
    level.piles[0] = Pile(3, 4, "G1");
    Model model(level, true);
    State s = model.InitialWithEarlyTap(0, 18);
    EXPECT_EQ(s.left[0], 0);
    EXPECT_EQ(s.tutorialStep, 1);
    EXPECT_EQ(model.Moves(s), std::vector<int>{1});
}

TEST(LevelCheckSearch, FindsAShortestWinAndReplaysIt) {
    // Thirty red are on three piles, one under a blue stack that must go to the deck first.
    Model model(MakeLevel("R", {Pile(0, 0, "R10"), Pile(0, 1, "R10 B1"), Pile(0, 2, "R10")}), false);
    SearchResult found = ShortestWin(model, model.Initial());
    ASSERT_TRUE(found.winnable);
    EXPECT_EQ(found.taps.size(), 4u);
    EXPECT_GT(found.states, 4u);
    EXPECT_EQ(Replay(model, model.Initial(), found.taps).outcome, Outcome::Won);
    EXPECT_EQ(RandomWinShare(model, model.Initial(), 200, 7), 1.0);
}

TEST(LevelCheckSearch, ReportsALevelThatCannotBeWon) {
    // The red money lies under six blue stacks and the deck has five slots.
    Model model(MakeLevel("RB", {Pile(0, 0, "R10 R10 R10 B5 B5 B5 B5 B5 B5")}), false);
    SearchResult found = ShortestWin(model, model.Initial());
    EXPECT_FALSE(found.winnable);
    EXPECT_TRUE(found.complete);
    EXPECT_TRUE(found.taps.empty());
    // The sixth blue stack finds the deck full: the rules end every play.
    const RandomShares shares = RandomPlays(model, model.Initial(), 50, 7);
    EXPECT_EQ(shares.won, 0.0);
    EXPECT_EQ(shares.lost, 1.0);
    EXPECT_EQ(shares.lastLine, 0.0);
    EXPECT_EQ(shares.noEnd, 0.0);
}

} // namespace
