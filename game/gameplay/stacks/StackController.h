#pragma once
// One stack of banknotes of one colour (pool "Stack"), bottom (index 0) to top. The banknote
// at index i rests at local (0, i x Step, 0). The stack owns its list; the pool owns the
// banknote objects.
//
// Transfers fly the banknotes one by one, Interval apart, along an arch through a point
// ArchHeight above the higher end, into the receiving stack: each along a Catmull-Rom path
// in FlightSeconds with a joined full turn about its local X axis in SpinSeconds, aiming one
// step (TransferAllMoney) or n - count + 1 steps (TransferMoney) above the place it takes.
// The receiver then settles everything in SettleSeconds. Each banknote joins the receiver's
// list at take-off, except the source's bottom one, which joins at its landing: the source
// reads as non-empty until then. One light haptic pulse per landing.
//
// IsTransfering is the callers' guard against two transfers on one stack: they set it and
// clear it; Clear and DestroySelf clear it too. The callers also keep the capacity.
//
// Clear and DestroySelf advance Generation and end every flight into or out of the stack: a
// transfer whose source or receiver was cleared stops at its next step, the banknotes it
// still holds settle back into its source (when that was not cleared) and nothing lands in a
// cleared stack. Callers compare Generation before and after awaiting a transfer to learn
// whether either side was cleared meanwhile.
#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/gameplay/map/BanknoteStackData.h"
#include "game/gameplay/stacks/StackColor.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Sequence;
}

class MoneyController;

class StackController : public engine::Component {
  public:
    static constexpr int Capacity = 10;
    static constexpr float Step = 0.2f;
    static constexpr float ArchHeight = 2.5f;
    static constexpr int IntervalMs = 100;
    static constexpr float FlightSeconds = 0.5f;
    static constexpr float SpinSeconds = 0.3f;
    static constexpr float SettleSeconds = 0.1f;

    bool IsTransfering = false;

    int Count() const { return static_cast<int>(_moneyControllers.size()); }
    // The colour of the bottom banknote; Default when empty.
    ::StackColor StackColor() const;
    bool IsEmpty() const { return _moneyControllers.empty(); }
    bool IsThereSpace() const { return Count() < Capacity; }
    const std::vector<MoneyController*>& MoneyControllers() const { return _moneyControllers; }
    // Advanced by every Clear and DestroySelf.
    unsigned Generation() const { return _generation; }
    // Banknotes flying in that their source still lists (the bottom one of a transfer).
    const std::vector<MoneyController*>& Incoming() const { return _incoming; }

    // Takes data.count banknotes of data.stackColor from the pool. The stack must stand at
    // the world origin (a pile builds its stacks there before it moves under its node).
    void Initialize(const BanknoteStackData& banknoteStack);
    // Moves every banknote to its resting place in SettleSeconds; does not wait.
    void OrderMoney();
    // Moves all banknotes into newStack. OnLastOneLeaving runs just before the bottom
    // banknote takes off, OnlastOneLeave when it lands; either may be empty. Throws
    // std::out_of_range on an empty stack.
    engine::Task<void> TransferAllMoney(StackController& newStack,
                                        engine::Delegate<void()> OnLastOneLeaving = {},
                                        engine::Delegate<void()> OnlastOneLeave = {});
    // Moves the lowest count banknotes (indexes count - 1 down to 0) into newStack; those
    // above hang in place until the stack settles at the end. Throws std::out_of_range
    // unless 1 <= count <= Count.
    engine::Task<void> TransferMoney(StackController& newStack, int count);

    // The arch top of a flight, then its end.
    std::array<engine::Vector3, 2> CalculatePathWaypoints(engine::Vector3 start, engine::Vector3 end) const;
    engine::Vector3 CalculateCenter(engine::Vector3 pointA, engine::Vector3 pointB) const;

    // Lists only; the objects stay where they are.
    void GiveMoney(MoneyController* moneyControllers);
    void GiveMoney(StackController& newStack, MoneyController* moneyControllers);

    // Every banknote back to its pool.
    void Clear();
    // Emptied and back to the pool "Stack".
    void DestroySelf();
    // Shrinks the stack away; it stays at scale 0 until initialised again or pooled.
    void SmoothY();

  private:
    // Both transfers: the lowest count banknotes fly, the bottom one last; the last landing's
    // pulse comes in its callback (TransferAllMoney) or once the flight has been awaited.
    engine::Task<void> Transfer(StackController& newStack, int count, engine::Delegate<void()> onLastLeaving,
                                engine::Delegate<void()> onLastLanded, bool pulseOnLanding);
    engine::Sequence Fly(MoneyController& money, StackController& receiver, float height,
                         std::function<void()> onLanded);

    // Ends a transfer whose source or receiver was cleared; sent lists the banknotes this
    // transfer handed to the receiver so far.
    void AbandonTransfer(StackController& receiver, unsigned ownGeneration, unsigned receiverGeneration,
                         const std::vector<MoneyController*>& sent, MoneyController* last);

    std::vector<MoneyController*> _moneyControllers;
    std::vector<MoneyController*> _incoming;
    unsigned _generation = 0;
};
