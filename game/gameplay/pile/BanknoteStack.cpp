/*
 * Builds a pile of coloured stacks, bottom first, and moves its top stack into a deck slot.
 * StartMoveStack marks the pile and the slot's stack as busy, waits while the money travels, then
 * either finishes the move or cleans up if the board or the deck was cleared meanwhile. Adding a
 * stack or destroying the top one resizes the node's collider, and the shadow goes off as the last
 * stack leaves. DestroySelf gives up the stacks before the pile itself goes back to its pool.
 */
#include "game/gameplay/pile/BanknoteStack.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/deck/DeckSlot.h"
#include "game/gameplay/level/LevelLiveness.h"
#include "game/gameplay/nodes/PileHolder.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/stacks/StackController.h"

namespace {

PoolManager& Pool() {
    return *GameInstaller::Instance()->SystemLocator().PoolManager();
}

} // namespace

StackController* BanknoteStack::TopStack() const {
    return _stackControllerList.empty() ? nullptr : _stackControllerList.back();
}

::StackColor BanknoteStack::Color() const {
    const StackController* top = TopStack();
    return top ? top->StackColor() : ::StackColor::Default;
}

void BanknoteStack::SetColor(const std::vector<BanknoteStackData>& banknoteStackDataList,
                             PileHolder* basicNode) {
    _basicNode = basicNode;
    float height = 0.0f;
    for (const BanknoteStackData& data : banknoteStackDataList) {
        auto* stack = Pool().Instantiate<StackController>("Stack", engine::Vector3::zero(),
                                                          engine::Quaternion::identity(), stackParent);
        // A missing pool or template has been logged by the pool.
        if (!stack) {
            continue;
        }
        engine::Tweens::LocalMoveY(stack->transform(), height, 0.0f);
        stack->Initialize(data);
        _stackControllerList.push_back(stack);
        SetShadow(true);
        SetBoxCollider();
        // Each stack starts where the one below ends: after one of 5 notes the next starts at 5 *
        // Step. A stack that could not be made adds no height, so no gap is left.
        height += static_cast<float>(data.count) * StackController::Step;
    }
}

void BanknoteStack::SendTopStackToBus() {
    // Set before the handlers run, so they already find the pile in transfer.
    OnTransfer = true;
    OrderTracker::DeliverStack(this);
}

engine::Task<void> BanknoteStack::StartMoveStack(DeckSlot& deckSlot) {
    const LevelActivity moving;
    OnTransfer = true;
    StackController* slotStack = deckSlot.StackController();
    slotStack->IsTransfering = true;
    StackController* top = TopStack();
    // Pooled stacks outlive a clear and may be in use again, so the pointer alone proves nothing;
    // comparing generations before and after the wait shows whether each is still the same one.
    const unsigned topGeneration = top ? top->Generation() : 0;
    const unsigned slotGeneration = slotStack->Generation();
    co_await FollowDeckPath(*slotStack);
    if (top && top->Generation() != topGeneration) {
        // The board was cleared: this pile is gone (or already another level's).
        if (slotStack->Generation() == slotGeneration) {
            slotStack->IsTransfering = false;
        }
        co_return;
    }
    if (slotStack->Generation() != slotGeneration) {
        // The deck was cleared: what did not reach it stays on the pile.
        KeepTopStack();
        co_return;
    }
    deckSlot.CheckGoal().Forget();
    DestroyTopStack();
    slotStack->IsTransfering = false;
    OnTransfer = false;
}

void BanknoteStack::KeepTopStack() {
    OnTransfer = false;
    if (StackController* top = TopStack()) {
        top->IsTransfering = false;
        // The transfer may have moved every note before it was cut short; an empty stack left on
        // top would block the one below it.
        if (top->IsEmpty()) {
            DestroyTopStack();
        }
    }
    // The last stack's take-off may have switched the node off.
    SetShadow(StackCount() > 0);
    SetBoxCollider();
}

engine::Task<void> BanknoteStack::FollowDeckPath(StackController& newStack) {
    StackController* top = TopStack();
    if (!top || top->IsEmpty()) {
        co_return;
    }
    co_await top->TransferAllMoney(newStack,
                                   engine::Delegate<void()>::Bind<&BanknoteStack::OnLastOneLeaving>(this));
    newStack.OrderMoney();
}

void BanknoteStack::OnLastOneLeaving() {
    // The leaving stack is still in the list here, as it is destroyed only after the transfer, so
    // 1 means nothing lies beneath it.
    if (StackCount() == 1) {
        SetShadow(false);
    }
}

void BanknoteStack::DestroyTopStack() {
    StackController* top = TopStack();
    if (!top) {
        return;
    }
    top->DestroySelf();
    _stackControllerList.pop_back();
    SetBoxCollider();
    if (_stackControllerList.empty() && _basicNode) {
        _basicNode->SetCollider(false);
    }
}

void BanknoteStack::SetBoxCollider() {
    int cardCount = 0;
    for (const StackController* stack : _stackControllerList) {
        cardCount += stack->Count();
    }
    if (_basicNode) {
        _basicNode->SetColliderSize(cardCount);
    }
}

void BanknoteStack::SetShadow(bool isActive) {
    if (_basicNode) {
        _basicNode->SetShadow(isActive);
    }
}

void BanknoteStack::SetIce(bool isIce) {
    if (IceParent) {
        IceParent->SetActive(isIce);
    }
    if (isIce) {
        // BreakIce hides the pieces one by one, so a reused pile needs them all shown again.
        for (engine::GameObject* piece : Ice) {
            piece->SetActive(true);
        }
    }
}

void BanknoteStack::BreakIce(int remainingIceCount) {
    // The count is 1-based, so the piece hidden sits at count - 1; anything outside 1 to the
    // number of pieces is ignored.
    if (remainingIceCount < 1 || remainingIceCount > static_cast<int>(Ice.size())) {
        return;
    }
    Ice[static_cast<size_t>(remainingIceCount - 1)]->SetActive(false);
}

void BanknoteStack::DestroySelf() {
    OnTransfer = false;
    // Copied: returning a stack must not disturb the walk.
    const std::vector<StackController*> stacks = _stackControllerList;
    for (StackController* stack : stacks) {
        stack->DestroySelf();
    }
    _stackControllerList.clear();
    Pool().Destroy("BankNoteStack", this);
}
