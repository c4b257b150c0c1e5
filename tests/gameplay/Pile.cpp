/*
 * Checks, frame by frame, a pile of banknote stacks on a board node and the move of its top stack
 * to a deck slot. Tests build both through the fixture, start the move and call Step() until its
 * task completes. Checks between frames read the node's shadow and collider, so they see the order
 * in which the pile gives things up as well as its final state.
 */
#include "PooledGameFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/MoneyController.h"
#include "game/gameplay/stacks/StackController.h"

#include <vector>

using engine::Vector3;

namespace {

// Holds the node under the pile last made. ColliderHeight and ColliderCentre read that node, so
// MakePile must come first.
class Pile : public testing_support::PooledGameFixture {
  protected:
    // Built as the board builds a pile: at the world origin, then moved under its node.
    BanknoteStack* MakePile(const std::vector<BanknoteStackData>& records, Vector3 at = {3, 0, -5}) {
        node = Pool().Instantiate<BasicNode>("BasicCell", at);
        auto* pile = Pool().Instantiate<BanknoteStack>("BankNoteStack");
        EXPECT_NE(node, nullptr);
        EXPECT_NE(pile, nullptr);
        pile->SetColor(records, node);
        pile->SetIce(false);
        pile->transform().SetParent(&node->transform(), true);
        // Set after the parenting, since position and scale are relative to the node: the pile
        // ends up where the node stands, by default at (3, 0, -5).
        pile->transform().SetLocalPosition(Vector3::zero());
        pile->transform().SetLocalScale(Vector3::one());
        Step();
        return pile;
    }
    DeckSlot* MakeSlot() {
        engine::GameObject* object = engine::GameObject::Create("Slot");
        object->transform().SetPosition({0, 0, -15});
        object->AddComponent<StackController>();
        return object->AddComponent<DeckSlot>();
    }
    // The banknotes' heights in the pile's frame, bottom first.
    static std::vector<float> NoteHeights(const BanknoteStack& pile) {
        std::vector<float> out;
        for (const StackController* stack : pile.Stacks()) {
            for (const MoneyController* note : stack->MoneyControllers()) {
                // Measured against the pile instead of the stack, so a stack's own offset counts:
                // above a stack of three, the next stack's first banknote is at 0.6, not 0.
                out.push_back(note->transform().position().y - pile.transform().position().y);
            }
        }
        return out;
    }
    float ColliderHeight() { return node->BoxCollider()->size.y; }
    float ColliderCentre() { return node->BoxCollider()->center.y; }

    BasicNode* node = nullptr;
};

BanknoteStackData Record(int count, StackColor color) {
    return {BankNoteType::Basic, count, color};
}

// The second stack starts above three banknotes, at 3 x 0.2 = 0.6. Eight banknotes make the
// collider 1.6 high, and its centre at half of that keeps its bottom at the pile's foot. The last
// record is the top stack and gives the pile its colour.
TEST_F(Pile, StacksFormOneColumnAndTheColliderSpansIt) {
    ASSERT_TRUE(Ready());
    BanknoteStack* pile = MakePile({Record(3, StackColor::Red), Record(5, StackColor::Blue)});
    ASSERT_EQ(pile->StackCount(), 2);
    EXPECT_FLOAT_EQ(pile->Stacks()[0]->transform().localPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(pile->Stacks()[1]->transform().localPosition().y, 0.6f);
    const std::vector<float> heights = NoteHeights(*pile);
    ASSERT_EQ(heights.size(), 8u);
    for (size_t i = 0; i < heights.size(); ++i) {
        EXPECT_NEAR(heights[i], 0.2f * static_cast<float>(i), 1e-5f) << i;
    }
    EXPECT_FLOAT_EQ(ColliderHeight(), 1.6f);
    EXPECT_FLOAT_EQ(ColliderCentre(), 0.8f);
    EXPECT_TRUE(node->BoxCollider()->enabled());
    EXPECT_TRUE(node->shadow->activeSelf());
    EXPECT_EQ(pile->Color(), StackColor::Blue);
    EXPECT_EQ(pile->TopStack(), pile->Stacks()[1]);
}

TEST_F(Pile, MovingTheOnlyStackSwitchesShadowAndColliderOffAtTheLastTakeOff) {
    ASSERT_TRUE(Ready());
    BanknoteStack* pile = MakePile({Record(3, StackColor::Red)});
    DeckSlot* slot = MakeSlot();
    // The call itself runs up to the first wait: the flags are set and the slot holds a banknote
    // before any frame has passed.
    engine::Task<void> move = pile->StartMoveStack(*slot);
    EXPECT_TRUE(pile->OnTransfer);
    EXPECT_TRUE(slot->StackController()->IsTransfering);
    EXPECT_FALSE(slot->IsEmpty());
    // Two banknotes leave 100 ms apart; the shadow stays until the last one takes off.
    bool shadowSeenOffEarly = false;
    // Ends once the bottom banknote is the one left in the stack.
    while (pile->StackCount() == 1 && pile->TopStack()->Count() > 1) {
        shadowSeenOffEarly |= !node->shadow->activeSelf();
        Step();
    }
    EXPECT_FALSE(shadowSeenOffEarly);
    int frames = 0;
    // The bottom one waits its own 100 ms before it takes off; 60 frames bound the wait.
    while (node->shadow->activeSelf() && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_FALSE(node->shadow->activeSelf());
    EXPECT_FALSE(node->BoxCollider()->enabled());
    // Still holding the bottom banknote until it lands.
    EXPECT_EQ(pile->StackCount(), 1);
    for (int i = 0; i < 120 && !move.IsCompleted(); ++i) {
        Step();
    }
    ASSERT_TRUE(move.IsCompleted());
    EXPECT_EQ(pile->StackCount(), 0);
    EXPECT_EQ(pile->TopStack(), nullptr);
    EXPECT_EQ(pile->Color(), StackColor::Default);
    EXPECT_FLOAT_EQ(ColliderHeight(), 0.0f);
    EXPECT_FALSE(node->BoxCollider()->enabled());
    EXPECT_FALSE(pile->OnTransfer);
    EXPECT_FALSE(slot->StackController()->IsTransfering);
    EXPECT_EQ(slot->StackController()->Count(), 3);
    EXPECT_EQ(slot->Color(), StackColor::Red);
}

// Four of six banknotes stay, so the collider ends at 4 x 0.2 = 0.8 with its centre at 0.4. The
// shadow is read after each frame, because a brief flicker would not show at the end.
TEST_F(Pile, MovingTheTopOfTwoKeepsTheShadowShrinksTheColliderAndShowsTheNextColour) {
    ASSERT_TRUE(Ready());
    BanknoteStack* pile = MakePile({Record(4, StackColor::Green), Record(2, StackColor::Yellow)});
    EXPECT_EQ(pile->Color(), StackColor::Yellow);
    DeckSlot* slot = MakeSlot();
    engine::Task<void> move = pile->StartMoveStack(*slot);
    bool shadowAlwaysOn = true;
    for (int i = 0; i < 120 && !move.IsCompleted(); ++i) {
        Step();
        shadowAlwaysOn &= node->shadow->activeSelf();
    }
    ASSERT_TRUE(move.IsCompleted());
    EXPECT_TRUE(shadowAlwaysOn);
    EXPECT_TRUE(node->BoxCollider()->enabled());
    EXPECT_EQ(pile->StackCount(), 1);
    EXPECT_FLOAT_EQ(ColliderHeight(), 0.8f);
    EXPECT_FLOAT_EQ(ColliderCentre(), 0.4f);
    EXPECT_EQ(pile->Color(), StackColor::Green);
    EXPECT_EQ(slot->Color(), StackColor::Yellow);
}

} // namespace
