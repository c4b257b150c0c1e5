// The deck's decision, its hand-over walk with the limit, the slots' own checks and the
// full-deck event, with a stand-in customer that takes what OrderTracker delivers (and flags
// the source as moving, as the customer does before its first wait).
#include "BoardFixture.h"

#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using testing_support::Record;

namespace {

// Serves both as the starting state of a deck slot and as the pile of a tap. For a tap only count
// and color are read, so transfering has no effect there.
struct SlotContent {
    int count = 0;
    StackColor color = StackColor::Default;
    bool transfering = false;
};

// Lies outside the slot indices and differs from -2, so a tap that reached the customer, one that
// reached slot 0 and one that went nowhere stay distinct in sentTo.
constexpr int ToCustomer = -1;

class Deck : public testing_support::BoardFixture {
  protected:
    Deck() {
        deck = content::BuildDeck(true);
        // Each delivery is recorded as a slot index and a frame, then the slot is flagged as
        // moving. Destination has to tell this flag from the one a tap raises, and does so by
        // looking the slot up in handed.
        OrderTracker::stackDelivered().Add(
            engine::Delegate<void(StackController*)>([this](StackController* s) {
                handed.push_back(SlotOf(s));
                handedFrames.push_back(Frame());
                s->IsTransfering = true;
            }));
        OrderTracker::BankNoteStackDelivered().Add(
            engine::Delegate<void(BanknoteStack*)>([this](BanknoteStack* p) { toCustomer.push_back(p); }));
    }

    // Compares pointers, not contents, so slots with equal stacks are still told apart. A stack
    // from another deck gives -2, which shows up in handed instead of being dropped.
    int SlotOf(const StackController* stack) const {
        for (size_t i = 0; i < deck->deckSlots.size(); ++i) {
            if (deck->deckSlots[i]->StackController() == stack) {
                return static_cast<int>(i);
            }
        }
        return -2;
    }
    // Entry i goes to slot i, and slots past the end of the list keep their state, so the deck
    // must be cleared first. The index is unchecked: the list must not be longer than the deck.
    void Fill(const std::vector<SlotContent>& slots) {
        for (size_t i = 0; i < slots.size(); ++i) {
            StackController* stack = deck->deckSlots[i]->StackController();
            if (slots[i].count > 0) {
                stack->Initialize(Record(slots[i].count, slots[i].color));
            }
            // Set even when count is 0, so a row can describe a slot that is flagged but holds
            // nothing.
            stack->IsTransfering = slots[i].transfering;
        }
    }
    // The slot now receiving a stack (flagged by the tap, not by a hand-over), ToCustomer
    // when the tap reached the customer, or -2.
    int Destination(size_t customerBefore, const std::vector<bool>& receivingBefore) const {
        // Compares sizes because toCustomer keeps the deliveries of earlier taps in the same row.
        if (toCustomer.size() > customerBefore) {
            return ToCustomer;
        }
        // A slot counts as the destination only if this tap raised its flag. In the OrderCount 0
        // row one tap flags slots 0 and 1 by hand-over and slot 3 by receiving; 0 and 1 are found
        // in handed and skipped, so the result is 3.
        for (size_t i = 0; i < deck->deckSlots.size(); ++i) {
            const bool handedOver =
                std::find(handed.begin(), handed.end(), static_cast<int>(i)) != handed.end();
            if (deck->deckSlots[i]->StackController()->IsTransfering && !receivingBefore[i] && !handedOver) {
                return static_cast<int>(i);
            }
        }
        return -2;
    }
    // A copy of the flags by slot index, taken before a tap so that Destination can see which ones
    // the tap raised.
    std::vector<bool> Receiving() const {
        std::vector<bool> out;
        for (DeckSlot* slot : deck->deckSlots) {
            out.push_back(slot->StackController()->IsTransfering);
        }
        return out;
    }
    void SetOrder(Order order, bool ready) {
        OrderTracker::SetOrders({order});
        if (ready) {
            OrderTracker::BusArrivedAtDestination();
        }
        // Cleared last, so hand-overs caused by the arrival just above are not counted as the work
        // of a tap or a walk.
        handed.clear();
        handedFrames.clear();
    }

    DeckController* deck = nullptr;
    std::vector<int> handed;
    // Runs parallel to handed: entry i is the frame in which handed[i] was delivered. The two are
    // filled and cleared together.
    std::vector<int> handedFrames;
    std::vector<BanknoteStack*> toCustomer;
};

// The table fills this by position, so adding or moving a field means changing every row of kRows.
struct Row {
    const char* name;
    std::vector<SlotContent> slots;
    Order order;
    bool customerReady;
    // Each tapped from its own pile, in order; none: one hand-over walk only.
    std::vector<SlotContent> taps;
    // Expected.
    std::vector<int> sentTo; // per tap: ToCustomer, a slot index, or -2 (nowhere)
    // How many times the "not added" callback ran over all taps of the row.
    int notAdded;
    std::vector<int> handed; // slots handed to the customer during the taps, in order
    int deckIsFull;          // raised during the taps (or the walk)
    // Not the same as deckIsFull: in these rows it is true when some slot holds or is receiving
    // the active colour, even a moving one. Five blue slots with red wanted raise the full-deck
    // event, yet this is false.
    bool checkFullDeck;      // afterwards
};

const Row kRows[] = {
    {"the active colour goes straight to a ready customer",
     {},
     {StackColor::Red, 3},
     true,
     {{10, StackColor::Red}},
     {ToCustomer},
     0,
     {},
     0,
     false},
    {"the active colour while the customer walks in goes to the first empty slot",
     {{3, StackColor::Blue}},
     {StackColor::Red, 3},
     false,
     {{10, StackColor::Red}},
     {1},
     0,
     {},
     0,
     true},
    {"at OrderCount 0 the active colour goes to the deck, and the walk has no limit",
     {{5, StackColor::Red}, {5, StackColor::Red}, {5, StackColor::Blue}},
     {StackColor::Red, 0},
     true,
     {{10, StackColor::Red}},
     {3},
     0,
     {0, 1},
     0,
     true},
    {"three matching slots and OrderCount 2: the first two in list order are handed over",
     {{10, StackColor::Red}, {10, StackColor::Blue}, {10, StackColor::Red}, {10, StackColor::Red}},
     {StackColor::Red, 2},
     true,
     {},
     {},
     0,
     {0, 2},
     0,
     true},
    {"no empty slot and an unwanted colour: not added, nothing moves, the deck is full",
     {{4, StackColor::Blue},
      {4, StackColor::Blue},
      {4, StackColor::Blue},
      {4, StackColor::Blue},
      {4, StackColor::Blue}},
     {StackColor::Red, 3},
     true,
     {{5, StackColor::Green}},
     {-2},
     1,
     {},
     1,
     false},
    {"no empty slot but the active colour: straight to the customer, and still the deck is full",
     {{4, StackColor::Blue},
      {4, StackColor::Blue},
      {4, StackColor::Blue},
      {4, StackColor::Blue},
      {4, StackColor::Blue}},
     {StackColor::Red, 3},
     true,
     {{10, StackColor::Red}},
     {ToCustomer},
     0,
     {},
     1,
     false},
    {"a stack of two filling the last empty slot raises the full deck in the same tap",
     {{4, StackColor::Blue}, {4, StackColor::Blue}, {4, StackColor::Blue}, {4, StackColor::Blue}},
     {StackColor::Red, 3},
     true,
     {{2, StackColor::Green}},
     {4},
     0,
     {},
     1,
     false},
    {"a single banknote filling the last empty slot raises it too: a receiving slot is not empty",
     {{4, StackColor::Blue}, {4, StackColor::Blue}, {4, StackColor::Blue}, {4, StackColor::Blue}},
     {StackColor::Red, 3},
     true,
     {{1, StackColor::Green}},
     {4},
     0,
     {},
     1,
     false},
    {"a slot receiving a single banknote is not chosen again",
     {{4, StackColor::Blue}, {4, StackColor::Blue}, {4, StackColor::Blue}},
     {StackColor::Red, 3},
     true,
     {{1, StackColor::Green}, {1, StackColor::Yellow}},
     {3, 4},
     0,
     {},
     1,
     false},
    {"a customer that is not ready gets nothing",
     {{10, StackColor::Red}},
     {StackColor::Red, 3},
     false,
     {},
     {},
     0,
     {},
     0,
     true},
    {"a slot that is moving is skipped, yet counts for CheckFullDeck",
     {{10, StackColor::Red, true}, {6, StackColor::Red}},
     {StackColor::Red, 3},
     true,
     {},
     {},
     0,
     {1},
     0,
     true},
    {"an empty deck: CheckFullDeck is false", {}, {StackColor::Red, 3}, true, {}, {}, 0, {}, 0, false},
};

TEST_F(Deck, DecisionsWalksAndTheFullDeck) {
    ASSERT_TRUE(Ready());
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // A clean deck and board for each row.
        deck->ClearData();
        // The order comes before the slots are filled. A ready customer's arrival hands over
        // matching stacks at once, so with the slots filled first they would be gone before the
        // tap, and SetOrder would have wiped the record of it.
        SetOrder(row.order, row.customerReady);
        Fill(row.slots);
        toCustomer.clear();
        deckIsFull = 0;
        int notAdded = 0;
        std::vector<int> sentTo;
        std::vector<BasicNode*> nodes;
        // Without a tap nothing starts the hand-over walk, so it is called directly; in the other
        // rows it runs inside TryAddBankNoteToDeck.
        if (row.taps.empty()) {
            deck->CheckIsThereAnySameColor();
        }
        for (const SlotContent& tap : row.taps) {
            BasicNode* node = MakeNode({Record(tap.count, tap.color)});
            nodes.push_back(node);
            // Both snapshots must be taken for each tap, just before it. In the row with two
            // single banknotes, slot 3 is still flagged at the second tap, and only the fresh
            // snapshot makes the answer 4.
            const size_t customerBefore = toCustomer.size();
            const std::vector<bool> receivingBefore = Receiving();
            deck->TryAddBankNoteToDeck(*node->GetBanknote(), {}, [&] { ++notAdded; });
            sentTo.push_back(Destination(customerBefore, receivingBefore));
            // The pile must be marked as sending exactly when its stack went somewhere; a refused
            // tap leaves it unmarked.
            EXPECT_EQ(node->GetBanknote()->OnTransfer, sentTo.back() != -2);
        }
        // These checks run before any frame is stepped, so they see only what happened inside the
        // calls. The full-deck event, for example, must be raised while the last stack is still in
        // flight.
        EXPECT_EQ(sentTo, row.sentTo);
        EXPECT_EQ(notAdded, row.notAdded);
        EXPECT_EQ(handed, row.handed);
        EXPECT_EQ(deckIsFull, row.deckIsFull);
        EXPECT_EQ(deck->CheckFullDeck(), row.checkFullDeck);

        // Let every move land before the board goes.
        Steps(120);
        for (BasicNode* node : nodes) {
            node->RemoveStack();
            Pool().Destroy("BasicCell", node);
        }
    }
}

// A stack of the active colour tapped while the customer walks in lands in the deck; the
// customer's arrival hands it over at once when it has landed, and otherwise the slot's own
// check does, 1200 ms after the landing.
TEST_F(Deck, ArrivalOrTheSlotsLaterCheckHandsOverWhatLandedMeanwhile) {
    ASSERT_TRUE(Ready());
    struct Timing {
        const char* name;
        bool arriveAfterLanding;
    };
    // Each timing starts from a cleared deck with the customer not ready, so the red stack goes to
    // slot 0 although red is the wanted colour.
    for (const Timing& timing :
         {Timing{"arrival after the landing", true}, Timing{"arrival during the flight", false}}) {
        SCOPED_TRACE(timing.name);
        deck->ClearData();
        SetOrder({StackColor::Red, 3}, false);
        BasicNode* node = MakeNode({Record(4, StackColor::Red)});
        node->TrySendStack(*deck);
        StackController* slot = deck->deckSlots[0]->StackController();
        ASSERT_TRUE(slot->IsTransfering);
        if (!timing.arriveAfterLanding) {
            // Must stay shorter than the flight, or the arrival would find a landed stack and this
            // would repeat the other timing.
            Steps(10);
            OrderTracker::BusArrivedAtDestination();
            EXPECT_TRUE(handed.empty()) << "a receiving slot is not handed over";
        }
        const int landed = Frame() + StepUntil([&] { return !slot->IsTransfering; });
        EXPECT_EQ(slot->Count(), 4);
        // Landing alone hands nothing over, even when the customer arrived during the flight and
        // is ready by now.
        EXPECT_TRUE(handed.empty());
        if (timing.arriveAfterLanding) {
            // Five frames are far fewer than the 72 of the slot's own check, so the hand-over can
            // only come from the arrival. The equal frame numbers below show it happens inside
            // that call.
            Steps(5);
            OrderTracker::BusArrivedAtDestination();
            EXPECT_EQ(handed, std::vector<int>{0});
            EXPECT_EQ(handedFrames, std::vector<int>{Frame()});
        } else {
            // The limit of 200 frames leaves ample room beyond the expected 72, so a late check
            // fails on its timing below rather than here.
            StepUntil([&] { return !handed.empty(); }, 200);
            ASSERT_EQ(handed, std::vector<int>{0});
            // The landing frame, then 1200 ms of 1/60 s frames.
            EXPECT_NEAR(handedFrames[0] - landed, 72, 1);
        }
        slot->IsTransfering = false;
        Steps(100);
        node->RemoveStack();
        Pool().Destroy("BasicCell", node);
    }
}

TEST_F(Deck, EnablingAnnouncesTheDeckBothLevelButtonsEmptyItAndDisabledItHearsNothing) {
    ASSERT_TRUE(Ready());
    std::vector<DeckController*> announced;
    // Subscribed after the fixture's own deck was built, so the list can hold only announcements
    // made from here on.
    Bus().Subscribe<Events::DeckInitialized>(engine::Delegate<void(const Events::DeckInitialized&)>(
        [&](const Events::DeckInitialized& e) { announced.push_back(e.DeckController); }));
    // Built inactive, so the announcement has to come from SetActive and not from building.
    DeckController* later = content::BuildDeck(false);
    ASSERT_EQ(later->deckSlots.size(), static_cast<size_t>(content::DeckSlotCount));
    EXPECT_TRUE(announced.empty());
    later->gameObject().SetActive(true);
    EXPECT_EQ(announced, std::vector<DeckController*>{later});

    for (const char* button : {"restart", "next"}) {
        SCOPED_TRACE(button);
        // Filled again for each button, so the second one has something to clear. Slot 1 has a
        // stack and slot 3 only the flag; a receiving slot does not count as empty, so IsEmpty
        // below covers both kinds of leftover.
        later->deckSlots[1]->StackController()->Initialize(Record(6, StackColor::Green));
        later->deckSlots[3]->StackController()->IsTransfering = true;
        if (std::string(button) == "restart") {
            Bus().Trigger(Events::RestartLevelButton());
        } else {
            Bus().Trigger(Events::NextLevelButton());
        }
        for (DeckSlot* slot : later->deckSlots) {
            EXPECT_TRUE(slot->IsEmpty());
            EXPECT_EQ(slot->Color(), StackColor::Default);
        }
    }
    // A disabled deck no longer listens.
    later->gameObject().SetActive(false);
    later->deckSlots[1]->StackController()->Initialize(Record(6, StackColor::Green));
    Bus().Trigger(Events::RestartLevelButton());
    EXPECT_EQ(later->deckSlots[1]->StackController()->Count(), 6);
    // Nor to a customer's arrival: its green stack stays, though green is wanted.
    SetOrder({StackColor::Green, 3}, false);
    // Raised separately because SetOrder with ready set would clear handed after the arrival and
    // hide a hand-over.
    OrderTracker::BusArrivedAtDestination();
    // A stack handed over by this second deck would appear here as -2, since SlotOf searches only
    // the fixture's deck.
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(later->deckSlots[1]->StackController()->IsTransfering);
    EXPECT_EQ(later->deckSlots[1]->StackController()->Count(), 6);
}

} // namespace
