/*
 * Builds a line of customers when a level's orders are set, passes delivered stacks to the front
 * customer and sends that customer off when its order completes. Control enters through
 * OrderTracker's callbacks, the level-end event and two debug keys. _buses holds who is waiting,
 * while _caseController stays on the departing customer until BusSend picks the next front.
 * BusSend pauses partway and compares _lineGeneration across the pause to notice a ClearData in
 * between.
 */
#include "game/gameplay/customers/CaseManager.h"

#include "engine/input/Keyboard.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/colors/ColorHelper.h"
#include "game/gameplay/customers/CaseController.h"
#include "game/gameplay/level/LevelLiveness.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"

#include <algorithm>
#include <memory>

using engine::Vector3;

namespace {

using Handler = engine::Delegate<void()>;

SystemLocator& Locator() {
    return GameInstaller::Instance()->SystemLocator();
}

// Places run along negative x: index 0 is 0 and index 2 is -20. CreateBuses asks for i + 1, so the
// front customer starts at -10 and MoveBuses walks it to 0.
Vector3 Place(size_t index) {
    return {-CaseManager::PlaceSpacing * static_cast<float>(index), 0.0f, 0.0f};
}

} // namespace

void CaseManager::OnEnable() {
    Locator().EventManager()->Subscribe<Events::LevelEndEvent>(Handler::Bind<&CaseManager::ClearData>(this));
    OrderTracker::BankNoteStackDelivered().Add(
        engine::Delegate<void(BanknoteStack*)>::Bind<&CaseManager::BanknoteTakeStack>(this));
    OrderTracker::stackDelivered().Add(
        engine::Delegate<void(StackController*)>::Bind<&CaseManager::TakeStack>(this));
    OrderTracker::ActiveOrderCompleted().Add(Handler::Bind<&CaseManager::SendBus>(this));
    OrderTracker::OrdersSet().Add(Handler::Bind<&CaseManager::SetOrders>(this));
}

void CaseManager::OnDisable() {
    Locator().EventManager()->Unsubscribe<Events::LevelEndEvent>(
        Handler::Bind<&CaseManager::ClearData>(this));
    OrderTracker::BankNoteStackDelivered().Remove(
        engine::Delegate<void(BanknoteStack*)>::Bind<&CaseManager::BanknoteTakeStack>(this));
    OrderTracker::stackDelivered().Remove(
        engine::Delegate<void(StackController*)>::Bind<&CaseManager::TakeStack>(this));
    OrderTracker::ActiveOrderCompleted().Remove(Handler::Bind<&CaseManager::SendBus>(this));
    OrderTracker::OrdersSet().Remove(Handler::Bind<&CaseManager::SetOrders>(this));
}

void CaseManager::Update() {
    const engine::Keyboard& keyboard = engine::Keyboard::Instance();
    if (keyboard.GetKeyDown(engine::Key::D)) {
        // Cleared before the event is raised, so a listener that builds the next line during the
        // trigger does not have it wiped.
        ClearData();
        Locator().EventManager()->Trigger(Events::NextLevelButton());
    }
    if (keyboard.GetKeyDown(engine::Key::R)) {
        ClearData();
        Locator().EventManager()->Trigger(Events::RestartLevelButton());
    }
}

void CaseManager::SetOrders() {
    // A level loaded over a line still standing (the start button after a debug key has
    // already loaded one) replaces that line instead of queueing a second behind it.
    if (!_buses.empty()) {
        ClearData();
    }
    CreateBuses(OrderTracker::Orders());
}

void CaseManager::CreateBuses(const std::vector<Order>& orders) {
    PoolManager* pool = Locator().PoolManager();
    for (size_t i = 0; i < orders.size(); ++i) {
        auto* bus = pool->Instantiate<::CaseController>("Case", Vector3::zero(),
                                                        engine::Quaternion::identity(), nullptr);
        // A missing pool or template has been logged by the pool.
        if (!bus) {
            continue;
        }
        bus->transform().SetParent(&transform(), true);
        bus->transform().SetLocalPosition(Place(i + 1));
        // Initialize records the current line generation, so it must follow the clear in
        // SetOrders; otherwise the customer's arrival would go unreported.
        bus->Initialize(ColorHelper::GetMaterial(orders[i].Color), this);
        _buses.push_back(bus);
    }
    if (!_buses.empty()) {
        // Set before the walks begin, because on arrival a customer opens its bag only if it is
        // the front one.
        _caseController = _buses.front();
    }
    MoveBuses({});
}

// The counter is shared because the walks outlive this call, and count is fixed at the start
// because _buses may change meanwhile. With three customers, the third arrival runs onComplete. An
// empty line never runs it, nor does a line that loses a customer to the pool mid-walk, since that
// walk ends without calling back.
void CaseManager::MoveBuses(std::function<void()> onComplete) {
    auto arrived = std::make_shared<size_t>(0);
    const size_t count = _buses.size();
    for (size_t i = 0; i < _buses.size(); ++i) {
        _buses[i]
            ->TestMove(
                Place(i),
                [arrived, count, onComplete] {
                    if (++*arrived == count && onComplete) {
                        onComplete();
                    }
                },
                false)
            .Forget();
    }
}

void CaseManager::BanknoteTakeStack(BanknoteStack* banknoteStack) {
    if (_caseController) {
        _caseController->AddStackFromBanknote(banknoteStack);
    } else {
        banknoteStack->OnTransfer = false;
    }
}

void CaseManager::TakeStack(StackController* stackController) {
    if (_caseController) {
        _caseController->AddStackFromAnotherStack(stackController);
    }
}

void CaseManager::SendBus() {
    BusSend().Forget();
}

engine::Task<void> CaseManager::BusSend() {
    const LevelActivity sendingOff;
    ::CaseController* leaving = _caseController;
    OrderTracker::BusLeaved();
    // Taken out before the wait, so a ClearData during it does not pool the departing customer,
    // whose own walk ends in DestroySelf. The rest move up an index: of customers at 0, -10 and
    // -20, the last two are later sent to 0 and -10.
    _buses.erase(std::remove(_buses.begin(), _buses.end(), leaving), _buses.end());
    const bool isLevelEnd = _buses.empty();
    OrderTracker::WinCondition(isLevelEnd);
    const int generation = _lineGeneration;

    co_await engine::Delay(SendOffMs);

    if (leaving) {
        const Vector3 world = leaving->transform().position();
        leaving
            ->TestMove(
                {LeaveX, world.y, world.z}, [leaving] { leaving->DestroySelf(); }, true)
            .Forget();
    }
    // A line cleared meanwhile (a level end or a debug key) is not moved up: it is gone, or
    // it is already the next level's.
    if (!isLevelEnd && generation == _lineGeneration && !_buses.empty()) {
        OrderTracker::ChangeActiveOrder();
        _caseController = _buses.front();
        MoveBuses({});
    }
}

void CaseManager::ClearData() {
    // A send-off that noted generation 4 before its wait finds 5 after it and leaves the line
    // alone.
    ++_lineGeneration;
    // Copied: a customer's return must not disturb the walk.
    const std::vector<::CaseController*> buses = _buses;
    _buses.clear();
    for (::CaseController* bus : buses) {
        bus->DestroySelf();
    }
}
