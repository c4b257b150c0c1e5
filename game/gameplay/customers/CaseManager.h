#pragma once
// The customer queue: one customer (pool "Case") per order of the level, in order, standing
// in the queue's local frame at (-PlaceSpacing x i, 0, 0), the counter at x = 0. Every
// delivery goes to the front customer; when its order completes it walks off to
// x = LeaveX and the line moves up SendOffMs later. It learns of orders and deliveries only
// through OrderTracker's callback lists and of the level's end through the event bus,
// (un)subscribing as it is enabled and disabled.
//
// The walk away to LeaveX takes its height and depth from the customer's world position:
// place the queue's object at the world origin without rotation.
//
// Debug keys, read once per frame: D clears the queue and raises Events::NextLevelButton,
// then R clears it and raises Events::RestartLevelButton.
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/gameplay/customers/CustomerLine.h"
#include "game/gameplay/orders/Order.h"

#include <functional>
#include <vector>

class BanknoteStack;
class CaseController;
class StackController;

class CaseManager : public engine::Component, public CustomerLine {
  public:
    static constexpr float PlaceSpacing = 10.0f;
    static constexpr float LeaveX = 20.0f;
    static constexpr int SendOffMs = 500;

    // The front customer, the only one that receives money. Clearing the line keeps it;
    // building the next line replaces it.
    ::CaseController* CaseController() const override { return _caseController; }
    // The waiting customers, the front first.
    const std::vector<::CaseController*>& Buses() const { return _buses; }

    void SetOrders();
    // Customers start one place behind their own and walk to it.
    void CreateBuses(const std::vector<Order>& orders);
    // onComplete, when given, runs once every customer of the line has arrived.
    void MoveBuses(std::function<void()> onComplete);
    void BanknoteTakeStack(BanknoteStack* banknoteStack);
    void TakeStack(StackController* stackController);
    void SendBus();
    // Sends the front customer away: the ready flag drops at once, the win begins when it
    // was the last, and SendOffMs later it walks off while the next order becomes active
    // and the line moves up.
    engine::Task<void> BusSend();
    // Every waiting customer back to the pool; one walking away returns itself.
    void ClearData();
    // Advanced by every ClearData: customers of an earlier line report no arrival.
    int LineGeneration() const override { return _lineGeneration; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<::CaseController*> _buses;
    ::CaseController* _caseController = nullptr;
    // Raised whenever the line is cleared, so a send-off begun before leaves the new line be.
    int _lineGeneration = 0;
};
