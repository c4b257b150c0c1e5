#pragma once
// A customer (pool "Case"): carries one order's colour on its body and collects money in
// three money slots of StackController::Capacity banknotes. Each slot that fills lowers the
// active order's count while this is the front customer and its order is open; the slot at
// index 2 filling completes the order. A transfer into the front customer that ends without
// completing its order tells the order tracker (StackTransferEnded). It closes its bag
// (the money shrinking away) before every walk, walks at WalkSpeed with a turn and an
// animator trigger, and opens its bag when it arrives at the head of its queue.
//
// Template fields (set by the "Case" template): _meshRenderer, _stackControllers (exactly
// three, index 2 the last), Animator, Character, tray, bagPoint, Bag (blend shape 0 is the
// closing amount, 0 open and 100 closed).
//
// Deliveries and walks are started and not awaited; everything up to a delivery's first
// wait runs inside the call, so the chosen money slot and the source are flagged
// (IsTransfering) before the caller goes on. A customer returned to its pool stops its
// walk there: a walk of a cleared customer never reports an arrival.
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Animator;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

class BanknoteStack;
class CustomerLine;
class StackController;

class CaseController : public engine::Component {
  public:
    static constexpr float WalkSpeed = 12.0f;
    static constexpr int ClosingBlendShape = 0;
    static constexpr float BagOpenScale = 5.0f;
    static constexpr float BagClosedScale = 1.0f;

    engine::SkinnedMeshRenderer* _meshRenderer = nullptr;
    std::vector<StackController*> _stackControllers;
    engine::Animator* Animator = nullptr;
    engine::Transform* Character = nullptr;
    engine::Transform* tray = nullptr;
    engine::Transform* bagPoint = nullptr;
    engine::SkinnedMeshRenderer* Bag = nullptr;

    // Keeps the queue, joins its current line (its arrivals report only while that line is
    // the queue's current one) and shows the colour mesh on the body; without a mesh (a
    // colour the colour container lacks) the body shows the template's own mesh.
    void Initialize(std::shared_ptr<const engine::Mesh> material, CustomerLine* caseManager);

    // The top stack of a board pile into the first money slot with room that is not
    // receiving; with none, the pile's OnTransfer is cleared and nothing moves. A stack
    // larger than the room fills the slot and leaves the rest on the pile as its top.
    void AddStackFromBanknote(BanknoteStack* banknoteStack);
    // A deck slot's stack, chosen the same way; the rest of a larger stack stays in the slot.
    void AddStackFromAnotherStack(StackController* stackController);
    // Lowers the active order's count; the slot at index 2 completes the order. Nothing once
    // this customer is served or is not the front customer.
    void ReduceOrderAndCheck(int emptySlotIndex);
    // Whether its order is complete or it no longer stands at the front.
    bool IsServed() const;

    // With isOrder the money shrinks away first; then the bag closes and moves to bagPoint.
    engine::Task<void> CloseBag(bool isOrder);
    // The bag moves to the tray, then opens.
    engine::Task<void> OpenBag();
    // Blends the bag's shape weight to targetValue over duration seconds of frame time, one
    // step per frame (the first frame keeps the start weight), ending exactly on target.
    engine::Task<void> SmoothBlendShape(float targetValue, float duration, int blendShapeIndex);
    // Turns the model along the walk (+x of the customer's parent) or back to face the
    // board, and sets the "_walk" or "_idle" trigger.
    void StartWalking(bool isWalking);
    // The whole walk to a local position: bag closing, the walk at WalkSpeed, the arrival
    // report (OrderTracker::BusArrivedAtDestination), onComplete, and the bag opening when
    // this is the queue's front customer.
    engine::Task<void> TestMove(engine::Vector3 pos, std::function<void()> onComplete, bool isOrder);
    // Empties the money slots and returns the customer to the pool "Case".
    void DestroySelf();

  private:
    void TransferEnded();
    // The first slot with room that is not receiving; -1 when there is none.
    int ChooseMoneySlot() const;
    engine::Task<void> FromBanknote(BanknoteStack* pile);
    engine::Task<void> FromAnotherStack(StackController* stack);

    CustomerLine* _caseManager = nullptr;
    // The body the template made, kept at the first Initialize.
    std::shared_ptr<const engine::Mesh> _templateBody;
    // Raised each time the customer goes back to its pool, so a walk begun before stops.
    int _lease = 0;
    // The line (CustomerLine::LineGeneration) this customer joined.
    int _line = 0;
    bool _served = false;
};
