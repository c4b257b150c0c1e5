/*
 * Drives the line of customers through whole levels: orders are set, customers walk in, the front
 * one is served and walks off, and the line moves up or is cleared. CaseManager keeps the line
 * while the static OrderTracker holds the active order and the ready flag, and the tests read both
 * against the pool's busy and free lists. The fixture records level events and the frames of order
 * changes, so that timing can be checked afterwards. Tests that serve a customer have to call
 * CountCompletions first.
 */
#include "PooledGameFixture.h"

#include "content/CustomerQueue.h"
#include "engine/input/Keyboard.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/gameplay/colors/ColorHelper.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/customers/CaseManager.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/stacks/StackController.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Vector3;

namespace {

// Turns a difference in frames into seconds.
constexpr float Frame60 = 1.0f / 60.0f;

class CustomerQueue : public testing_support::PooledGameFixture {
  protected:
    CustomerQueue() {
        queue = content::BuildCustomerQueue()->GetComponent<CaseManager>();
        // The fixture's Events() function does not hide the Events namespace here, because a name
        // in front of :: is looked up among types and namespaces only.
        Events().Subscribe<Events::LevelEndEvent>(engine::Delegate<void(const Events::LevelEndEvent&)>(
            [this](const Events::LevelEndEvent& e) { raised.push_back(e.IsWin ? "win" : "loss"); }));
        Events().Subscribe<Events::NextLevelButton>(
            engine::Delegate<void()>([this] { raised.push_back("next"); }));
        Events().Subscribe<Events::RestartLevelButton>(
            engine::Delegate<void()>([this] { raised.push_back("restart"); }));
    }

    ::EventManager& Events() { return *GameInstaller::Instance()->SystemLocator().EventManager(); }
    const BasicPoolProvider& Pools() { return *dynamic_cast<BasicPoolProvider*>(Pool().PoolProvider()); }
    size_t CustomersOut() {
        const auto* busy = Pools().BusyObjects("Case");
        // A null list means the pool has no entry for this key, which counts as nobody out.
        return busy ? busy->size() : 0;
    }
    bool InPool(const CaseController* customer) {
        const auto* free = Pools().FreeObjects("Case");
        return free && std::find(free->begin(), free->end(), &customer->gameObject()) != free->end();
    }

    // Local x along the queue: the front place is 0, and those behind stand at -10, -20 and so on.
    static std::vector<float> Places(const std::vector<CaseController*>& customers) {
        std::vector<float> xs;
        for (const CaseController* c : customers) {
            xs.push_back(c->transform().localPosition().x);
        }
        return xs;
    }

    // Ten banknotes of a colour handed to the front customer as a deck slot hands them.
    StackController* Deliver(StackColor color, int count = 10) {
        // Ten banknotes fill exactly one money slot. The stack is returned so that a test can
        // watch it empty.
        auto* stack = Pool().Instantiate<StackController>("Stack");
        stack->Initialize({BankNoteType::Basic, count, color});
        OrderTracker::DeliverStack(stack);
        return stack;
    }

    // Fills the front customer's three money slots at once; returns when its order completes.
    void ServeFront(StackColor color) {
        // Compared with the earlier total, so it works for a second customer too. The three
        // deliveries need no step between them: each marks its slot as receiving inside the call,
        // and the next one takes the slot after it. Without CountCompletions the total never rises
        // and the wait runs out.
        const size_t before = completed;
        Deliver(color);
        Deliver(color);
        Deliver(color);
        StepUntil([&] { return completed > before; });
        ASSERT_GT(completed, before);
    }

    void CountCompletions() {
        // Called once per test, as another call would add a second handler and count each
        // completion twice. The ready flag is read inside the handler to catch its value at the
        // moment of completion.
        OrderTracker::ActiveOrderCompleted().Add(engine::Delegate<void()>([this] {
            ++completed;
            completedFrame = Frame();
            readyAtCompletion = OrderTracker::IsBusReady();
        }));
        OrderTracker::ActiveOrderChanged().Add(engine::Delegate<void()>([this] { changedFrame = Frame(); }));
    }

    CaseManager* queue = nullptr;
    std::vector<std::string> raised;
    size_t completed = 0;
    // -1 means it has not happened yet.
    int completedFrame = -1;
    int changedFrame = -1;
    // Starts true, so the check for false passes only if the handler really ran.
    bool readyAtCompletion = true;
};

TEST_F(CustomerQueue, OneOrderWalksInIsServedWinsAndWalksOffToItsPool) {
    ASSERT_TRUE(Ready());
    CountCompletions();
    OrderTracker::SetOrders({Order(StackColor::Red, 3)});
    ASSERT_EQ(queue->Buses().size(), 1u);
    CaseController* customer = queue->CaseController();
    ASSERT_EQ(customer, queue->Buses()[0]);
    EXPECT_EQ(customer->transform().localPosition(), Vector3(-10, 0, 0));
    EXPECT_EQ(customer->_meshRenderer->sharedMesh(), ColorHelper::GetMaterial(StackColor::Red));

    StepUntil([] { return OrderTracker::IsBusReady(); });
    EXPECT_EQ(customer->transform().localPosition(), Vector3(0, 0, 0));

    ServeFront(StackColor::Red);
    EXPECT_TRUE(OrderTracker::IsLevelEnd()) << "the win is scheduled";
    // The customer leaves the line in the frame of completion, before the walk to x = 20 begins;
    // the pointer taken earlier is what follows it from here.
    EXPECT_TRUE(queue->Buses().empty());
    StepUntil([&] { return InPool(customer); });
    EXPECT_TRUE(InPool(customer));
    EXPECT_NEAR(customer->transform().localPosition().x, 20.0f, 1e-4f);
    // The handler was added before SetOrders, so this also shows that setting the orders does not
    // raise ActiveOrderChanged.
    EXPECT_EQ(changedFrame, -1) << "no other order becomes active";
    EXPECT_EQ(OrderTracker::ActiveOrder()->Color, StackColor::Red);
    StepUntil([&] { return !raised.empty(); });
    EXPECT_EQ(raised, std::vector<std::string>{"win"});
    EXPECT_EQ(CustomersOut(), 0u);
}

TEST_F(CustomerQueue, ThreeOrdersStandInLineAndMoveUpWhenTheFirstIsServed) {
    ASSERT_TRUE(Ready());
    CountCompletions();
    OrderTracker::SetOrders(
        {Order(StackColor::Blue, 3), Order(StackColor::Green, 3), Order(StackColor::Yellow, 3)});
    // A copy, because the queue drops the served customer from its own list and the test still
    // needs line[0].
    const std::vector<CaseController*> line = queue->Buses();
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(Places(line), (std::vector<float>{-10, -20, -30}));
    EXPECT_EQ(line[1]->_meshRenderer->sharedMesh(), ColorHelper::GetMaterial(StackColor::Green));
    EXPECT_EQ(line[2]->_meshRenderer->sharedMesh(), ColorHelper::GetMaterial(StackColor::Yellow));

    // Three seconds, enough for everyone to move up one place of 10 units.
    Steps(180);
    EXPECT_EQ(Places(line), (std::vector<float>{0, -10, -20}));
    EXPECT_EQ(queue->CaseController(), line[0]);

    ServeFront(StackColor::Blue);
    EXPECT_FALSE(OrderTracker::IsLevelEnd());
    // Four seconds cover both the walk to the pool and the others moving up.
    Steps(240);
    EXPECT_EQ(queue->Buses(), (std::vector<CaseController*>{line[1], line[2]}));
    EXPECT_EQ(Places(queue->Buses()), (std::vector<float>{0, -10}));
    EXPECT_EQ(queue->CaseController(), line[1]);
    EXPECT_EQ(OrderTracker::ActiveOrder()->Color, StackColor::Green);
    EXPECT_TRUE(InPool(line[0]));
    EXPECT_TRUE(OrderTracker::IsBusReady());
}

TEST_F(CustomerQueue, TimelineAfterTheThirdMoneySlotFills) {
    ASSERT_TRUE(Ready());
    CountCompletions();
    OrderTracker::SetOrders({Order(StackColor::Purple, 3), Order(StackColor::Orange, 3)});
    const std::vector<CaseController*> line = queue->Buses();
    StepUntil([] { return OrderTracker::IsBusReady(); });

    ServeFront(StackColor::Purple);
    // Taken from the handler, the exact frame of completion, and the zero point for all times
    // below.
    const int t0 = completedFrame;
    EXPECT_FALSE(readyAtCompletion) << "the ready flag drops at once";
    EXPECT_FALSE(OrderTracker::IsBusReady());

    // The order changes during this wait, so changedFrame is valid only after it.
    const int arrival = StepUntil([] { return OrderTracker::IsBusReady(); });
    EXPECT_NEAR((changedFrame - t0) * Frame60, 0.5f, 2 * Frame60) << "next order active";
    EXPECT_EQ(OrderTracker::ActiveOrder()->Color, StackColor::Orange);
    // 2.2 s are 132 frames, give or take 6.
    EXPECT_NEAR((Frame() - t0) * Frame60, 2.2f, 0.1f) << "after " << arrival << " frames";
    EXPECT_EQ(line[1]->transform().localPosition(), Vector3(0, 0, 0));

    StepUntil([&] { return InPool(line[0]); });
    // Counted from the completion, not from the arrival: 3.1 s are 186 frames.
    EXPECT_NEAR((Frame() - t0) * Frame60, 3.1f, 0.1f);
    EXPECT_NEAR(line[0]->transform().localPosition().x, 20.0f, 1e-4f);
    for (StackController* slot : line[0]->_stackControllers) {
        EXPECT_TRUE(slot->IsEmpty()) << "its money went back to the pool";
    }
}

TEST_F(CustomerQueue, ALateFillOfAServedCustomerLowersNoOtherOrder) {
    ASSERT_TRUE(Ready());
    CountCompletions();
    OrderTracker::SetOrders({Order(StackColor::Red, 3), Order(StackColor::Blue, 3)});
    StepUntil([] { return OrderTracker::IsBusReady(); });
    // Kept because CaseController() moves on to the next customer once this one is served.
    CaseController* front = queue->CaseController();
    // Slot 1 full and slot 2 one short: ten notes fly into slot 0 while one fills slot 2.
    front->_stackControllers[1]->Initialize({BankNoteType::Basic, 10, StackColor::Red});
    front->_stackControllers[2]->Initialize({BankNoteType::Basic, 9, StackColor::Red});
    StackController* ten = Deliver(StackColor::Red, 10);
    // Slot 0 is receiving and slot 1 is full, so the single banknote goes to slot 2, where 9 + 1 =
    // 10 completes the order while the ten are still on their way.
    Deliver(StackColor::Red, 1);
    StepUntil([&] { return completed > 0; });
    ASSERT_EQ(completed, 1u) << "slot 2 completes the order";
    ASSERT_TRUE(front->_stackControllers[0]->IsTransfering) << "slot 0 still receives";
    // The next order has to be active before the late banknotes land, or a wrong count would fall
    // on the old order and go unnoticed.
    StepUntil([] { return OrderTracker::ActiveOrder()->Color == StackColor::Blue; });
    // Both conditions are needed: the source can be empty while the last banknote is still in
    // flight.
    StepUntil([&] { return ten->IsEmpty() && !front->_stackControllers[0]->IsTransfering; });
    EXPECT_EQ(front->_stackControllers[0]->Count(), 10) << "the late fill landed";
    EXPECT_EQ(OrderTracker::ActiveOrder()->OrderCount, 3) << "the next customer's order was lowered";
    EXPECT_EQ(completed, 1u);
}

TEST_F(CustomerQueue, ALossReturnsEveryCustomerToThePoolAtOnce) {
    ASSERT_TRUE(Ready());
    const size_t before = CustomersOut();
    OrderTracker::SetOrders(
        {Order(StackColor::Red, 3), Order(StackColor::Blue, 3), Order(StackColor::Red, 3)});
    Steps(180);
    const std::vector<CaseController*> line = queue->Buses();
    EXPECT_EQ(CustomersOut(), before + 3);

    // Raised by hand and checked without a step, so the customers must be back in the pool when
    // Trigger returns.
    Events().Trigger(Events::LevelEndEvent(false, false));
    EXPECT_TRUE(queue->Buses().empty());
    EXPECT_EQ(CustomersOut(), before);
    for (const CaseController* c : line) {
        EXPECT_TRUE(InPool(c));
        EXPECT_FALSE(c->gameObject().activeSelf());
    }
}

TEST_F(CustomerQueue, DAndRInOneFrameClearTwiceNextLevelFirst) {
    ASSERT_TRUE(Ready());
    OrderTracker::SetOrders({Order(StackColor::Red, 3), Order(StackColor::Blue, 3)});
    // Mid-walk: a cleared customer's walk must not report an arrival later.
    Steps(70);
    // Both keys are down in the same frame, so the second clear meets a line that is already
    // empty. The order in raised shows that D is handled before R.
    engine::Keyboard::Instance().InjectKeyDown(engine::Key::D);
    engine::Keyboard::Instance().InjectKeyDown(engine::Key::R);
    Steps(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"next", "restart"}));
    EXPECT_TRUE(queue->Buses().empty());
    EXPECT_EQ(CustomersOut(), 0u);
    // Two more seconds, in which a walk left running would reach the front and set the ready flag.
    Steps(120);
    EXPECT_FALSE(OrderTracker::IsBusReady());
}

// D or R while a customer who is not the last walks off: the level load sets the next line at
// once, and the send-off, ending later, must leave that line as it came (its first order
// active once, its customers walking in from their places).
TEST_F(CustomerQueue, ADebugKeyDuringTheSendOffLeavesTheNextLineAlone) {
    ASSERT_TRUE(Ready());
    CountCompletions();
    for (const engine::Key key : {engine::Key::D, engine::Key::R}) {
        SCOPED_TRACE(key == engine::Key::D ? "D" : "R");
        OrderTracker::SetOrders({Order(StackColor::Blue, 3), Order(StackColor::Green, 3)});
        StepUntil([] { return OrderTracker::IsBusReady(); });
        ServeFront(StackColor::Blue);
        ASSERT_FALSE(OrderTracker::IsLevelEnd());

        engine::Keyboard::Instance().InjectKeyDown(key);
        Step();
        ASSERT_TRUE(queue->Buses().empty());
        // Reset after the key and before the new orders, so any later value means the old send-off
        // changed the new line's order.
        changedFrame = -1;
        OrderTracker::SetOrders({Order(StackColor::Red, 3), Order(StackColor::Yellow, 3)});
        const std::vector<CaseController*> line = queue->Buses();
        ASSERT_EQ(line.size(), 2u);

        // The send-off time in frames, multiplied before the integer division so that no part of a
        // second is lost, plus 5 frames so that its end is surely past.
        Steps(CaseManager::SendOffMs * 60 / 1000 + 5);
        EXPECT_EQ(changedFrame, -1) << "the next line's first order stays the active one";
        EXPECT_EQ(queue->Buses(), line);
        EXPECT_EQ(queue->CaseController(), line[0]);
        EXPECT_FALSE(OrderTracker::IsBusReady()) << "the first customer is still walking in";

        // The walk must still end normally: the new front customer arrives at 0 with the second
        // one 10 behind, and the order's count is untouched.
        StepUntil([] { return OrderTracker::IsBusReady(); });
        EXPECT_EQ(Places(line), (std::vector<float>{0, -10}));
        EXPECT_EQ(OrderTracker::ActiveOrder()->Color, StackColor::Red);
        EXPECT_EQ(OrderTracker::ActiveOrder()->OrderCount, 3);
    }
}

} // namespace
