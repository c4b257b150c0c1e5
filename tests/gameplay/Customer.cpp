/*
 * Follows banknotes from a board pile or a deck slot into a customer's three money slots, and
 * checks the customer's bag, walk and body mesh. Customers, piles and nodes come from the pool and
 * go through the frame loop by hand: a call starts a transfer or an animation, Step advances it,
 * and the checks compare the state at chosen frames. A delivery also works on the static
 * OrderTracker, so orders have to be set before it starts. Ready must hold before anything is
 * taken from the pool.
 */
#include "PooledGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/colors/ColorHelper.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/MoneyController.h"
#include "game/gameplay/stacks/StackController.h"

#include <array>
#include <string>
#include <vector>

using engine::Vector3;

namespace {

// Length of one step in seconds, used to turn frame counts into expected animation values.
constexpr float Frame60 = 1.0f / 60.0f;
constexpr StackColor Red = StackColor::Red;

// Always red, to match the red orders of the delivery cases.
BanknoteStackData Record(int count) {
    return {BankNoteType::Basic, count, Red};
}

class Customer : public testing_support::PooledGameFixture {
  protected:
    CaseController* MakeCustomer() {
        auto* customer = Pool().Instantiate<CaseController>("Case", {0, 0, 0});
        // An EXPECT, since the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_NE(customer, nullptr);
        return customer;
    }
    // Built as the board builds a pile: at the world origin, then moved under its node.
    BanknoteStack* MakePile(const std::vector<int>& counts) {
        node = Pool().Instantiate<BasicNode>("BasicCell", {2, 0, -6});
        auto* pile = Pool().Instantiate<BanknoteStack>("BankNoteStack");
        std::vector<BanknoteStackData> records;
        for (int c : counts) {
            // Keeps the order of counts, bottom stack first: {5, 4} puts the stack of 4 on top.
            records.push_back(Record(c));
        }
        pile->SetColor(records, node);
        pile->SetIce(false);
        pile->transform().SetParent(&node->transform(), true);
        // Reset after the parent is set, because only then is the position relative to the node;
        // zero places the pile right on it.
        pile->transform().SetLocalPosition(Vector3::zero());
        pile->transform().SetLocalScale(Vector3::one());
        return pile;
    }
    DeckSlot* MakeDeckSlot(int count) {
        engine::GameObject* object = engine::GameObject::Create("Slot");
        // The stack is filled before the DeckSlot joins it on the same object; the slot later
        // hands out this StackController as its own.
        object->AddComponent<StackController>()->Initialize(Record(count));
        object->transform().SetPosition({-2, 0, -15});
        return object->AddComponent<DeckSlot>();
    }
    int OrderCount() const { return OrderTracker::ActiveOrder()->OrderCount; }

    // Set by MakePile and null until then, so deck cases must not touch it.
    BasicNode* node = nullptr;
};

// The seven cases of a delivery, from a board pile (its stacks bottom first, the last is
// the top) or from a deck slot, into a customer whose money slots already hold `slots`
// banknotes and are receiving where `receiving` says.
struct DeliveryCase {
    std::string name;
    bool fromPile;
    std::vector<int> source;
    std::array<int, 3> slots;
    // An empty {} in a row makes all three false.
    std::array<bool, 3> receiving;
    int slot;                    // the money slot that receives; -1: none
    int moved;                   // banknotes moved
    int left;                    // banknotes left in the source's top stack (0: the top stack is gone)
    int orderDrop;               // how much the order's count falls
    bool completes;              // the order completes
    bool shadowOffAtLastTakeOff; // the pile's last stack leaves it
};

TEST_F(Customer, DeliveriesFillTheFirstFreeMoneySlot) {
    ASSERT_TRUE(Ready());
    // A money slot holds ten banknotes. With 10 on the pile and 3 in the slot, 10 - 3 = 7 move and
    // 3 stay behind. With 8 in the deck and slots {10, 6, 0}, slot 0 is full, so slot 1 takes 4
    // and 4 stay. The order's count falls by one only when a slot reaches ten, so 4 into an empty
    // slot or 6 into 2 lowers nothing.
    const std::vector<DeliveryCase> cases = {
        {"board 4 into an empty slot", true, {5, 4}, {0, 0, 0}, {}, 0, 4, 0, 0, false, false},
        {"board 7 into 3", true, {2, 7}, {3, 0, 0}, {}, 0, 7, 0, 1, false, false},
        {"board 10 into 3 leaves 3 on the pile", true, {10}, {3, 0, 0}, {}, 0, 7, 3, 1, false, false},
        {"deck 8 into 6", false, {8}, {10, 6, 0}, {}, 1, 4, 4, 1, false, false},
        {"the pile's last stack", true, {6}, {2, 0, 0}, {}, 0, 6, 0, 0, false, true},
        {"board, every slot full or receiving",
         true,
         {5},
         {10, 4, 10},
         {false, true, false},
         -1,
         0,
         5,
         0,
         false,
         false},
        {"deck, every slot full or receiving",
         false,
         {5},
         {10, 10, 0},
         {false, false, true},
         -1,
         0,
         5,
         0,
         false,
         false},
        {"slot 2 completes while slot 0 still receives",
         false,
         {1},
         {0, 10, 9},
         {true, false, false},
         2,
         1,
         0,
         1,
         true,
         false},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh count of 3. The last case completes the order while the
        // count has only dropped to 2, so completion is not the same as the count reaching zero.
        OrderTracker::SetOrders({Order(Red, 3)});
        int completed = 0;
        // Captures a local of this loop pass by reference, so it has to be removed from the static
        // event before the pass ends.
        engine::Delegate<void()> onCompleted([&completed] { ++completed; });
        OrderTracker::ActiveOrderCompleted().Add(onCompleted);

        CaseController* customer = MakeCustomer();
        for (int i = 0; i < 3; ++i) {
            StackController* slot = customer->_stackControllers[static_cast<size_t>(i)];
            slot->Initialize(Record(c.slots[static_cast<size_t>(i)]));
            // Set by hand with no banknotes in flight, which makes the slot count as taken even
            // when it is empty.
            slot->IsTransfering = c.receiving[static_cast<size_t>(i)];
        }
        BanknoteStack* pile = c.fromPile ? MakePile(c.source) : nullptr;
        DeckSlot* deck = c.fromPile ? nullptr : MakeDeckSlot(c.source.back());
        StackController* source = c.fromPile ? pile->TopStack() : deck->StackController();
        // Noted before the delivery, which may take the top stack off the pile.
        const int stacksBefore = c.fromPile ? pile->StackCount() : 1;
        Step();

        int shadowOffFrame = -1, lastTakeOffFrame = -1;
        // The front banknote is the last to take off when the whole stack leaves. The pointer is
        // fetched now because the source's list shrinks during the transfer.
        MoneyController* bottom = source->MoneyControllers().front();
        const int start = Frame();
        if (c.fromPile) {
            // The caller marks the pile before handing it over; the delivery clears the mark, also
            // when no slot could take anything.
            pile->OnTransfer = true;
            customer->AddStackFromBanknote(pile);
        } else {
            customer->AddStackFromAnotherStack(source);
        }
        if (c.slot >= 0) {
            // Checked before any step: a second delivery in the same frame has to see this slot as
            // taken.
            EXPECT_TRUE(customer->_stackControllers[static_cast<size_t>(c.slot)]->IsTransfering)
                << "flagged inside the call";
            EXPECT_TRUE(source->IsTransfering);
        }
        // Looks at the state before each step, so a change made inside the call counts as frame 0.
        // The two events are recorded separately and must fall on the same frame in the case where
        // the pile empties. 150 frames are 2.5 seconds, enough for the transfers to end.
        for (int f = 0; f < 150; ++f) {
            if (c.fromPile && shadowOffFrame < 0 && !node->shadow->activeSelf()) {
                shadowOffFrame = Frame() - start;
            }
            if (lastTakeOffFrame < 0 && bottom->Animator->LastTrigger() == "UP") {
                lastTakeOffFrame = Frame() - start;
            }
            Step();
        }

        for (int i = 0; i < 3; ++i) {
            const int before = c.slots[static_cast<size_t>(i)];
            EXPECT_EQ(customer->_stackControllers[static_cast<size_t>(i)]->Count(),
                      before + (i == c.slot ? c.moved : 0))
                << "money slot " << i;
        }
        EXPECT_EQ(OrderCount(), 3 - c.orderDrop);
        EXPECT_EQ(completed, c.completes ? 1 : 0);
        if (c.fromPile) {
            EXPECT_FALSE(pile->OnTransfer);
            // A left of 0 means the stack was used up and removed, so the pile has one stack
            // fewer. In the cases without a receiving slot the stack of 5 stays and can be sent
            // again.
            const bool topGone = c.left == 0;
            EXPECT_EQ(pile->StackCount(), stacksBefore - (topGone ? 1 : 0));
            if (!topGone) {
                ASSERT_NE(pile->TopStack(), nullptr);
                EXPECT_EQ(pile->TopStack()->Count(), c.left);
                EXPECT_FALSE(pile->TopStack()->IsTransfering) << "can be sent again";
            }
            if (c.shadowOffAtLastTakeOff) {
                EXPECT_EQ(pile->StackCount(), 0);
                EXPECT_EQ(shadowOffFrame, lastTakeOffFrame) << "at the last banknote's take-off";
                EXPECT_GE(shadowOffFrame, 0);
                EXPECT_FALSE(node->BoxCollider()->enabled());
            } else {
                // Some stack still lies on the node, either the rest of the top one or the one
                // below it, so the node keeps its shadow and its collider.
                EXPECT_TRUE(node->shadow->activeSelf());
                EXPECT_TRUE(node->BoxCollider()->enabled());
            }
        } else {
            EXPECT_EQ(source->Count(), c.left) << "the deck slot keeps the rest";
            EXPECT_FALSE(source->IsTransfering);
        }

        // Otherwise the next case's completion would call a delegate that refers to this pass's
        // counter.
        OrderTracker::ActiveOrderCompleted().Remove(onCompleted);
        customer->DestroySelf();
        if (pile) {
            pile->DestroySelf();
        } else {
            deck->Clear();
        }
    }
}

TEST_F(Customer, SmoothBlendShapeStepsOncePerFrameAndEndsOnTarget) {
    ASSERT_TRUE(Ready());
    CaseController* customer = MakeCustomer();
    ASSERT_FLOAT_EQ(customer->Bag->GetBlendShapeWeight(0), 0.0f);
    std::vector<float> weights;
    // Runs up to its first wait inside the call, so the weight pushed next is the one of frame 0,
    // before any step.
    engine::Task<void> blend = customer->SmoothBlendShape(100.0f, 0.35f, 0);
    weights.push_back(customer->Bag->GetBlendShapeWeight(0));
    // The limit of 60 samples ends the loop if the blend never completes.
    while (!blend.IsCompleted() && weights.size() < 60) {
        Step();
        weights.push_back(customer->Bag->GetBlendShapeWeight(0));
    }
    // Frame k sets 100 x (k / 60) / 0.35 until k / 60 reaches 0.35, then exactly 100.
    ASSERT_EQ(weights.size(), 22u);
    float elapsed = 0.0f;
    for (size_t k = 0; k + 1 < weights.size(); ++k) {
        EXPECT_NEAR(weights[k], 100.0f * elapsed / 0.35f, 1e-3f) << "frame " << k;
        elapsed += Frame60;
    }
    // Compared exactly: the last step has to set the target itself, not a value computed from the
    // elapsed time.
    EXPECT_EQ(weights.back(), 100.0f);

    // Back down from 100 in half a second; no duration sets the target at once.
    engine::Task<void> open = customer->SmoothBlendShape(40.0f, 0.5f, 0);
    EXPECT_EQ(customer->Bag->GetBlendShapeWeight(0), 100.0f) << "the first frame keeps the start";
    Steps(15);
    // 15 frames are 0.25 s, half of the duration, so the weight is 100 - 60 x 0.5 = 70.
    EXPECT_NEAR(customer->Bag->GetBlendShapeWeight(0), 100.0f - 60.0f * (15 * Frame60 / 0.5f), 1e-2f);
    Steps(20);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_EQ(customer->Bag->GetBlendShapeWeight(0), 40.0f);
    // Nothing is stepped before the check, so a zero duration must finish inside the call and must
    // not divide by it.
    customer->SmoothBlendShape(0.0f, 0.0f, 0).Forget();
    EXPECT_EQ(customer->Bag->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(Customer, TheBagClosesOverTheMoneyAndMovesToTheHand) {
    ASSERT_TRUE(Ready());
    CaseController* customer = MakeCustomer();
    // Open on the tray, the lid stands up behind the money; closed it lies on the bottom half.
    std::vector<Vector3> open, closed;
    customer->Bag->GetDrawnVertices(open);
    // Weight 100 is the closed shape. It is set directly to measure the mesh and put back to 0
    // below, so that CloseBag starts from an open bag.
    customer->Bag->SetBlendShapeWeight(0, 100.0f);
    customer->Bag->GetDrawnVertices(closed);
    ASSERT_FALSE(open.empty()) << "the bag draws a mesh";
    ASSERT_EQ(closed.size(), open.size());
    const auto top = [](const std::vector<Vector3>& v) {
        float y = -1e9f;
        for (const Vector3& p : v) {
            y = std::max(y, p.y);
        }
        return y;
    };
    EXPECT_GT(top(closed), 0.0f);
    EXPECT_GT(top(open), 2 * top(closed));
    EXPECT_LT(top(closed), 0.11f);
    customer->Bag->SetBlendShapeWeight(0, 0.0f);

    EXPECT_EQ(customer->Bag->transform().parent(), customer->tray);
    EXPECT_EQ(customer->Bag->transform().localScale(), Vector3::one() * 5.0f);
    customer->_stackControllers[0]->Initialize(Record(4));
    engine::Task<void> close = customer->CloseBag(true);
    // Half a second in, the money is gone, the lid is shut and the bag already hangs on the hand.
    // The next 30 frames bring it to the hand's origin and from scale 5 down to 1.
    Steps(30);
    EXPECT_EQ(customer->_stackControllers[0]->transform().localScale(), Vector3::zero())
        << "the money shrank away";
    EXPECT_EQ(customer->Bag->GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(customer->Bag->transform().parent(), customer->bagPoint);
    Steps(30);
    EXPECT_TRUE(close.IsCompleted());
    EXPECT_NEAR(customer->Bag->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(customer->Bag->transform().localPosition().magnitude(), 0.0f, 1e-5f);

    engine::Task<void> reopen = customer->OpenBag();
    Steps(45);
    EXPECT_TRUE(reopen.IsCompleted());
    EXPECT_EQ(customer->Bag->transform().parent(), customer->tray);
    EXPECT_NEAR(customer->Bag->transform().localScale().x, 5.0f, 1e-4f);
    // The lid gets 30 more frames before its weight is read, as the end of the OpenBag task is
    // only relied on for the parent and the scale.
    Steps(30);
    EXPECT_EQ(customer->Bag->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(Customer, WalkingTurnsTheModelAndPlaysItsClips) {
    ASSERT_TRUE(Ready());
    CaseController* customer = MakeCustomer();
    engine::Transform& model = customer->Animator->transform();
    // The turn is applied to Character and the bob to the model below it. Were they one transform,
    // the clip and the turn would write to the same object.
    ASSERT_NE(&model, customer->Character) << "the animator moves a child of Character";
    const Vector3 rest = model.localPosition();
    customer->StartWalking(true);
    EXPECT_EQ(customer->Animator->LastTrigger(), "_walk");
    // The bob goes up and down, so the highest point is kept over 20 frames instead of reading one
    // frame that might be near the rest height.
    float highest = rest.y;
    for (int f = 0; f < 20; ++f) {
        Step();
        highest = std::max(highest, model.localPosition().y);
    }
    EXPECT_GT(highest - rest.y, 0.2f) << "the walk bobs the model";
    // Facing +x of the queue, the way it walks.
    const Vector3 facing = customer->Character->rotation() * Vector3::forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-4f);

    customer->StartWalking(false);
    EXPECT_EQ(customer->Animator->LastTrigger(), "_idle");
    Steps(10);
    const Vector3 back = customer->Character->rotation() * Vector3::forward();
    EXPECT_NEAR(back.z, -1.0f, 1e-4f) << "facing the board";
}

TEST_F(Customer, AColourWithoutAMeshShowsTheTemplateBody) {
    ASSERT_TRUE(Ready());
    CaseController* customer = MakeCustomer();
    // Remembered before the first Initialize, while the renderer still has the mesh it came with.
    const auto templateBody = customer->_meshRenderer->sharedMesh();
    ASSERT_NE(templateBody, nullptr);
    customer->Initialize(ColorHelper::GetMaterial(StackColor::Blue), nullptr);
    EXPECT_EQ(customer->_meshRenderer->sharedMesh(), ColorHelper::GetMaterial(StackColor::Blue));
    customer->DestroySelf();
    // Taken again for an order whose colour the container lacks.
    ASSERT_EQ(ColorHelper::GetMaterial(StackColor::Default), nullptr);
    // The same object is set up again after its return to the pool, still carrying the blue mesh.
    // A null mesh must bring the template's body back; leaving the renderer as it is would show
    // Blue.
    customer->Initialize(ColorHelper::GetMaterial(StackColor::Default), nullptr);
    EXPECT_EQ(customer->_meshRenderer->sharedMesh(), templateBody) << "not the last level's colour";
}

} // namespace
