// The pile operations of the board node: building, the four refusals of a tap, the full
// deck, removal back to the pools and the ice.
#include "BoardFixture.h"

#include "engine/physics/BoxCollider.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"

#include <functional>
#include <string>

using engine::LogLevel;
using testing_support::Record;

namespace {

class BoardNodes : public testing_support::BoardFixture {
  protected:
    BoardNodes() {
        deck = content::BuildDeck(true);
        // The only order is for red. The piles tapped in these tests are blue, green or yellow, so
        // their stacks have to go to the deck.
        OrderTracker::SetOrders({{StackColor::Red, 3}});
    }
    // Puts two notes of one colour into every slot, so a stack of another colour finds no free
    // place.
    void FillDeck(StackColor color) {
        for (DeckSlot* slot : deck->deckSlots) {
            slot->StackController()->Initialize(Record(2, color));
        }
    }
    DeckController* deck = nullptr;
};

TEST_F(BoardNodes, RefusalsLogTheirWarningAndChangeNothing) {
    ASSERT_TRUE(Ready());
    // A row holds a function rather than a finished node, because its board must be built after
    // the loop has cleared the deck.
    struct Row {
        const char* name;
        std::function<BasicNode*()> make;
        LogLevel level;
        const char* message;
    };
    const Row rows[] = {
        {"no pile", [this] { return MakeNode({}); }, LogLevel::Warning, "banknote stack is null"},
        {"a pile without stacks",
         [this] {
             BasicNode* node = MakeNode({});
             // An empty list still creates a pile, so GetBanknote is not null and a different
             // refusal applies than in the row before.
             node->CreateStack({});
             return node;
         },
         LogLevel::Warning, "banknote stack is empty"},
        {"a pile whose top stack is moving",
         [this] {
             BasicNode* node = MakeNode({Record(4, StackColor::Blue)});
             // Set by hand to imitate a running transfer; nothing actually moves, so the flag must
             // still be set after the tap.
             node->GetBanknote()->OnTransfer = true;
             return node;
         },
         LogLevel::Warning, "banknote stack is transferring"},
        {"a pile whose top stack holds nothing",
         [this] {
             BasicNode* node = MakeNode({Record(4, StackColor::Blue), Record(3, StackColor::Green)});
             // Only the top stack is emptied. The blue one below keeps the pile's stack count
             // above zero, so this refusal depends on the contents of the top stack.
             node->GetBanknote()->TopStack()->Clear();
             return node;
         },
         LogLevel::Warning, "banknote stack is empty"},
        {"a full deck and a colour nobody wants",
         [this] {
             FillDeck(StackColor::Yellow);
             return MakeNode({Record(4, StackColor::Blue)});
         },
         LogLevel::Info, "Deck is full"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Has to come before make: the last row fills the deck there, and clearing afterwards
        // would empty it again.
        deck->ClearData();
        BasicNode* node = row.make();
        ASSERT_NE(node, nullptr);
        BanknoteStack* pile = node->GetBanknote();
        const int stacks = pile ? pile->StackCount() : -1;
        const bool onTransfer = pile && pile->OnTransfer;
        // Log and event counter are reset after the setup, so the checks below see only what the
        // tap itself caused.
        log.Clear();
        deckIsFull = 0;
        node->TrySendStack(*deck);
        EXPECT_TRUE(log.Contains(row.level, row.message));
        EXPECT_EQ(node->GetBanknote(), pile);
        if (pile) {
            EXPECT_EQ(pile->StackCount(), stacks);
            EXPECT_EQ(pile->OnTransfer, onTransfer);
        }
        for (DeckSlot* slot : deck->deckSlots) {
            EXPECT_FALSE(slot->StackController()->IsTransfering);
        }
        // Only the full deck reached the deck, whose check then raised the event.
        EXPECT_EQ(deckIsFull, row.level == LogLevel::Info ? 1 : 0);
    }
}

TEST_F(BoardNodes, ASecondTapWhileTheTopStackMovesIsRefused) {
    ASSERT_TRUE(Ready());
    // The last record is the top of the pile, so the five green notes leave first and the three
    // blue ones stay.
    BasicNode* node = MakeNode({Record(3, StackColor::Blue), Record(5, StackColor::Green)});
    node->TrySendStack(*deck);
    EXPECT_TRUE(node->GetBanknote()->OnTransfer);
    log.Clear();
    node->TrySendStack(*deck);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "banknote stack is transferring"));
    // The first tap took slot 0. A refused tap must not start a transfer into slot 1.
    EXPECT_FALSE(deck->deckSlots[1]->StackController()->IsTransfering);
    StepUntil([&] { return !node->GetBanknote()->OnTransfer; });
    // Of two stacks one is left, and slot 0 now holds the five notes that were sent.
    EXPECT_EQ(node->GetBanknote()->StackCount(), 1);
    EXPECT_EQ(deck->deckSlots[0]->StackController()->Count(), 5);
    // Free again: the next tap sends the next stack into the next slot.
    node->TrySendStack(*deck);
    EXPECT_TRUE(deck->deckSlots[1]->StackController()->IsTransfering);
}

TEST_F(BoardNodes, RemovingAPileReturnsItAndItsMoneyToThePools) {
    ASSERT_TRUE(Ready());
    // Taken before the pile exists and used as the baseline, so objects already in use for other
    // reasons do not disturb the comparison.
    const size_t piles = InUse("BankNoteStack"), stacks = InUse("Stack"), money = InUse("Money");
    BasicNode* node = MakeNode({Record(3, StackColor::Blue), Record(5, StackColor::Green)});
    BanknoteStack* pile = node->GetBanknote();
    ASSERT_NE(pile, nullptr);
    EXPECT_FALSE(node->IsEmpty());
    EXPECT_EQ(&pile->transform().parent()->gameObject(), &node->gameObject());
    // The two records hold 3 + 5 = 8 notes, each one a pooled object.
    EXPECT_EQ(InUse("Money"), money + 8);
    node->RemoveStack();
    EXPECT_TRUE(node->IsEmpty());
    EXPECT_EQ(node->GetBanknote(), nullptr);
    EXPECT_FALSE(node->shadow->activeSelf());
    EXPECT_FALSE(node->BoxCollider()->enabled());
    // The count alone would not show which object came back, so the pile itself is looked up among
    // the free ones.
    EXPECT_TRUE(IsFree("BankNoteStack", pile));
    EXPECT_EQ(InUse("BankNoteStack"), piles);
    EXPECT_EQ(InUse("Stack"), stacks);
    EXPECT_EQ(InUse("Money"), money);
    // Removing again only switches the body off.
    node->RemoveStack();
    EXPECT_TRUE(node->IsEmpty());
}

TEST_F(BoardNodes, AnIcedNodeIsFreedByTheSecondSendFromAnotherPile) {
    ASSERT_TRUE(Ready());
    BasicNode* iced = MakeNode({}, {4, 0, -6});
    iced->CreateIcedStack({Record(4, StackColor::Blue)});
    BanknoteStack* pile = iced->GetBanknote();
    // Two pieces of ice match the starting blast count of 2.
    ASSERT_EQ(pile->Ice.size(), 2u);
    EXPECT_TRUE(iced->IsIce());
    EXPECT_EQ(iced->BlastCount(), 2);
    EXPECT_TRUE(pile->IceParent->activeSelf());
    EXPECT_TRUE(pile->Ice[0]->activeSelf() && pile->Ice[1]->activeSelf());

    BasicNode* other = MakeNode({Record(2, StackColor::Green), Record(2, StackColor::Yellow)});
    // A send from a different pile takes the count from 2 to 1. The piece at index 1 is switched
    // off first, while the one at index 0 and their parent stay visible.
    other->TrySendStack(*deck);
    EXPECT_TRUE(iced->IsIce());
    EXPECT_EQ(iced->BlastCount(), 1);
    EXPECT_TRUE(pile->IceParent->activeSelf());
    EXPECT_TRUE(pile->Ice[0]->activeSelf());
    EXPECT_FALSE(pile->Ice[1]->activeSelf());

    // Without this wait the second tap would be refused as still transferring and the count would
    // stay at 1.
    StepUntil([&] { return !other->GetBanknote()->OnTransfer; });
    // The second send takes the count from 1 to 0, which ends the ice and hides its parent.
    other->TrySendStack(*deck);
    EXPECT_FALSE(iced->IsIce());
    EXPECT_EQ(iced->BlastCount(), 0);
    EXPECT_FALSE(pile->IceParent->activeSelf());

    // Free for good: a later blast changes nothing.
    Bus().Trigger(Events::BlastIce());
    // The count stops at zero and does not go negative.
    EXPECT_EQ(iced->BlastCount(), 0);
    EXPECT_FALSE(iced->IsIce());

    // A node handed out again after its pile went carries no ice.
    BasicNode* again = MakeNode({}, {4, 0, -6});
    again->CreateIcedStack({Record(1, StackColor::Red)});
    // No send has happened since this ice was made, so the removal itself has to clear it.
    again->RemoveStack();
    EXPECT_FALSE(again->IsIce());
}

} // namespace
