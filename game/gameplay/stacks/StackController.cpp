/*
 * Fills a stack with pooled banknotes, flies them one after another into another stack, and
 * settles or returns them. The two public transfers check their arguments and share one coroutine,
 * which moves list entries between the stacks while tweens move the objects. List order decides
 * the resting height, so OrderMoney can repair positions after a landing or a broken-off transfer.
 * Because a stack can be cleared while the coroutine waits, the coroutine compares both generation
 * counters after each wait before it touches a list again.
 */
#include "game/gameplay/stacks/StackController.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaitForTween.h"
#include "game/framework/haptics/HapticManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/stacks/MoneyController.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

using engine::Vector3;

namespace {

SystemLocator& Locator() {
    return GameInstaller::Instance()->SystemLocator();
}

void LightPulse() {
    Locator().HapticManager()->Light();
}

// Index 3 rests at 3 x 0.2 = 0.6.
Vector3 Resting(int index) {
    return {0.0f, static_cast<float>(index) * StackController::Step, 0.0f};
}

} // namespace

::StackColor StackController::StackColor() const {
    // The bottom banknote leaves last, so a stack that is giving away all its money keeps its
    // colour until that one lands.
    return _moneyControllers.empty() ? ::StackColor::Default : _moneyControllers.front()->Color;
}

void StackController::Initialize(const BanknoteStackData& banknoteStack) {
    PoolManager* pool = Locator().PoolManager();
    // Appends to the list without emptying it first. A banknote the pool could not supply leaves a
    // gap, as i still advances: if the second of three is missing, the others stand at 0 and 0.4
    // until OrderMoney closes the gap.
    for (int i = 0; i < banknoteStack.count; ++i) {
        auto* money = pool->Instantiate<MoneyController>("Money", Vector3::zero(),
                                                         engine::Quaternion::identity(), &transform());
        // A missing pool or template has been logged by the pool.
        if (!money) {
            continue;
        }
        money->transform().SetPosition(Resting(i));
        _moneyControllers.push_back(money);
        money->Initialize(banknoteStack.stackColor);
    }
    transform().SetLocalScale(Vector3::one());
    engine::Tweens::Scale(transform(), 1.0f, 0.0f);
}

void StackController::OrderMoney() {
    for (int i = 0; i < Count(); ++i) {
        engine::Tweens::LocalMove(_moneyControllers[static_cast<size_t>(i)]->transform(), Resting(i),
                                  SettleSeconds);
    }
}

std::array<Vector3, 2> StackController::CalculatePathWaypoints(Vector3 start, Vector3 end) const {
    return {CalculateCenter(start, end), end};
}

// From (0, 0.4, 0) to (2, 1, 4) the arch top is (1, 3.5, 2): halfway in x and z, and 2.5 above the
// higher end.
Vector3 StackController::CalculateCenter(Vector3 pointA, Vector3 pointB) const {
    return {(pointA.x + pointB.x) / 2.0f, std::max(pointA.y, pointB.y) + ArchHeight,
            (pointA.z + pointB.z) / 2.0f};
}

engine::Sequence StackController::Fly(MoneyController& money, StackController& receiver, float height,
                                      std::function<void()> onLanded) {
    engine::Transform& note = money.transform();
    // The parent changes before the path is computed, because the start is read from localPosition
    // and has to be in the receiver's space, like the end.
    note.SetParent(&receiver.transform(), true);
    const std::array<Vector3, 2> waypoints =
        CalculatePathWaypoints(note.localPosition(), {0.0f, height, 0.0f});
    money.PlayUpAnimation();
    money.Flight =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::LocalPath(note, {waypoints[0], waypoints[1]}, FlightSeconds,
                                              engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
                        .SetEase(engine::Ease::OutQuad))
            .Join(engine::Tweens::LocalAxisAdd(note, Vector3::right(), 360.0f, SpinSeconds))
            .OnComplete(std::move(onLanded));
    // The caller gets the handle to wait on, while the banknote keeps its own in Flight so that
    // Clear, AbandonTransfer or its return to the pool can end the flight.
    return money.Flight;
}

void StackController::AbandonTransfer(StackController& receiver, unsigned ownGeneration,
                                      unsigned receiverGeneration, const std::vector<MoneyController*>& sent,
                                      MoneyController* last) {
    // A side whose generation has moved on is left alone: its banknotes went back to the pool and
    // may already serve another stack.
    const bool ownKept = _generation == ownGeneration;
    const bool receiverKept = receiver._generation == receiverGeneration;
    if (receiverKept) {
        // When the source was cleared, the bottom banknote's flight was killed and its landing
        // never removed this entry. A null last matches nothing here.
        std::erase(receiver._incoming, last);
        // What already reached the receiver's list stays there, settled at once.
        for (MoneyController* money : sent) {
            money->Flight.Kill();
            money->transform().SetLocalRotation(engine::Quaternion::identity());
        }
        receiver.OrderMoney();
    }
    // Landing takes last out of this list, so finding it still at the front means its flight was
    // cut short. With a null last the transfer broke off before the bottom banknote took off, and
    // settling the remaining ones is enough.
    if (ownKept) {
        // The bottom banknote never joined the cleared receiver: it comes back.
        if (last && !_moneyControllers.empty() && _moneyControllers.front() == last) {
            last->Flight.Kill();
            last->transform().SetParent(&transform(), true);
            last->transform().SetLocalRotation(engine::Quaternion::identity());
        }
        OrderMoney();
    }
}

// Not a coroutine itself, so an empty stack throws at the call and not later when the task is
// awaited.
engine::Task<void> StackController::TransferAllMoney(StackController& newStack,
                                                     engine::Delegate<void()> OnLastOneLeaving,
                                                     engine::Delegate<void()> OnlastOneLeave) {
    if (IsEmpty()) {
        throw std::out_of_range("TransferAllMoney needs a stack with at least one banknote");
    }
    return Transfer(newStack, Count(), std::move(OnLastOneLeaving), std::move(OnlastOneLeave), true);
}

engine::Task<void> StackController::TransferMoney(StackController& newStack, int count) {
    if (count < 1 || count > Count()) {
        throw std::out_of_range("TransferMoney of " + std::to_string(count) + " banknotes from a stack of " +
                                std::to_string(Count()));
    }
    return Transfer(newStack, count, {}, {}, false);
}

// The coroutine holds this and newStack by address only, so both objects must exist until it ends;
// clearing them meanwhile is allowed and is noticed through the generations.
engine::Task<void> StackController::Transfer(StackController& newStack, int count,
                                             engine::Delegate<void()> onLastLeaving,
                                             engine::Delegate<void()> onLastLanded, bool pulseOnLanding) {
    const unsigned own = _generation;
    const unsigned theirs = newStack._generation;
    const auto cleared = [this, own, &newStack, theirs] {
        return _generation != own || newStack._generation != theirs;
    };
    // Read once, before any banknote joins the receiver, since each one handed over raises Count.
    // With 2 banknotes there and 3 sent from a stack of 3, the offset is 0.4 and the flights aim
    // at 0.6, 0.8 and 1.0; the places they settle into are 0.4, 0.6 and 0.8.
    const float offset = static_cast<float>(newStack.Count()) * Step;
    // Heights follow the source's full count, so a partial move aims n - count + 1 steps high.
    const int n = Count();
    std::vector<MoneyController*> sent;
    // Going downwards keeps the indexes valid: removing entry i shifts only those above it. Index
    // 0 is left for the part after the loop, so a count of 1 skips the loop and its delay.
    for (int i = count - 1; i >= 1; --i) {
        MoneyController* money = _moneyControllers[static_cast<size_t>(i)];
        GiveMoney(newStack, money);
        sent.push_back(money);
        Fly(*money, newStack, offset + static_cast<float>(n - i) * Step, [money] {
            money->transform().SetLocalRotation(engine::Quaternion::identity());
            money->PlayDownAnimation();
            LightPulse();
        });
        co_await engine::Delay(IntervalMs);
        // Checked before the next index is used, because a Clear during the delay has emptied one
        // of the lists.
        if (cleared()) {
            AbandonTransfer(newStack, own, theirs, sent, nullptr);
            co_return;
        }
    }

    MoneyController* last = _moneyControllers.front();
    last->transform().SetParent(&newStack.transform(), true);
    if (onLastLeaving) {
        onLastLeaving();
    }
    // The receiver does not list this banknote yet; this entry is how its Clear finds the flight
    // and ends it.
    newStack._incoming.push_back(last);
    engine::Sequence flight = Fly(*last, newStack, offset + static_cast<float>(n) * Step,
                                  [this, receiver = &newStack, last, onLastLanded, pulseOnLanding] {
                                      std::erase(receiver->_incoming, last);
                                      last->transform().SetLocalRotation(engine::Quaternion::identity());
                                      last->PlayLastDown();
                                      // The lists change before onLastLanded runs, so after a
                                      // transfer of all money that callback sees the source empty
                                      // and the receiver complete.
                                      GiveMoney(*receiver, last);
                                      receiver->OrderMoney();
                                      if (onLastLanded) {
                                          onLastLanded();
                                      }
                                      if (pulseOnLanding) {
                                          LightPulse();
                                      }
                                  });
    co_await engine::WaitForTween(flight);
    // The wait can also end because the flight was killed; the generations tell that apart from a
    // landing.
    if (cleared()) {
        AbandonTransfer(newStack, own, theirs, sent, last);
        co_return;
    }
    if (!pulseOnLanding) {
        LightPulse();
    }
    // After a partial move the rest drops into the freed places: with 2 of 5 gone, the banknote
    // that hung at 0.4 goes to 0.
    OrderMoney();
}

void StackController::GiveMoney(MoneyController* moneyControllers) {
    _moneyControllers.push_back(moneyControllers);
}

// Erasing keeps the order of the others, on which their heights depend. A banknote not listed here
// is still added to newStack.
void StackController::GiveMoney(StackController& newStack, MoneyController* moneyControllers) {
    auto it = std::find(_moneyControllers.begin(), _moneyControllers.end(), moneyControllers);
    if (it != _moneyControllers.end()) {
        _moneyControllers.erase(it);
    }
    newStack.GiveMoney(moneyControllers);
}

void StackController::Clear() {
    IsTransfering = false;
    // Advanced before any flight ends, so a transfer that wakes up because of it already finds the
    // new number.
    ++_generation;
    // Taken first: a banknote's return, or a flight that ends, must not disturb the walk.
    const std::vector<MoneyController*> money = std::exchange(_moneyControllers, {});
    const std::vector<MoneyController*> incoming = std::exchange(_incoming, {});
    for (MoneyController* m : money) {
        m->DestroySelf();
    }
    // Their sources still list them; the transfers waiting on these flights take them back.
    for (MoneyController* m : incoming) {
        m->Flight.Kill();
    }
}

void StackController::DestroySelf() {
    IsTransfering = false;
    transform().SetLocalScale(Vector3::one());
    Clear();
    GameInstaller::Instance()->SystemLocator().PoolManager()->Destroy("Stack", this);
}

void StackController::SmoothY() {
    engine::Tweens::Sequence()
        .Append(engine::Tweens::ScaleY(transform(), 0.0f, 0.4f).SetEase(engine::Ease::InQuad))
        .Join(engine::Tweens::Scale(transform(), 0.0f, 0.1f));
}
