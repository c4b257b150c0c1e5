#include "game/gameplay/customers/CaseController.h"

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WaitForTween.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/customers/CustomerLine.h"
#include "game/gameplay/level/LevelLiveness.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"

#include <algorithm>

using engine::Vector3;

namespace {

constexpr int LastMoneySlot = 2;
constexpr float BagTravelSeconds = 0.2f;
constexpr float BagCloseSeconds = 0.35f;
constexpr float BagOpenSeconds = 0.5f;
constexpr int AfterCloseMs = 550;
constexpr int AfterOpenMs = 700;
constexpr float TurnSeconds = 0.1f;

const Vector3 WalkFacing{0.0f, 90.0f, 0.0f};
const Vector3 IdleFacing{0.0f, 180.0f, 0.0f};
const Vector3 CarriedBag{0.0f, 90.0f, 0.0f};
const Vector3 TrayBag{0.0f, 180.0f, 0.0f};

} // namespace

void CaseController::Initialize(std::shared_ptr<const engine::Mesh> material, CustomerLine* caseManager) {
    _caseManager = caseManager;
    _line = caseManager ? caseManager->LineGeneration() : 0;
    _served = false;
    if (!_meshRenderer) {
        return;
    }
    if (!_templateBody) {
        _templateBody = _meshRenderer->sharedMesh();
    }
    // A colour without a mesh shows the template's body, not the last level's colour.
    _meshRenderer->SetSharedMesh(material ? std::move(material) : _templateBody);
}

int CaseController::ChooseMoneySlot() const {
    for (size_t i = 0; i < _stackControllers.size(); ++i) {
        const StackController* slot = _stackControllers[i];
        if (slot->IsThereSpace() && !slot->IsTransfering) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CaseController::AddStackFromBanknote(BanknoteStack* banknoteStack) {
    FromBanknote(banknoteStack).Forget();
}

void CaseController::AddStackFromAnotherStack(StackController* stackController) {
    FromAnotherStack(stackController).Forget();
}

bool CaseController::IsServed() const {
    return _served || (_caseManager && _caseManager->CaseController() != this);
}

void CaseController::TransferEnded() {
    if (!IsServed()) {
        OrderTracker::StackTransferEnded();
    }
}

engine::Task<void> CaseController::FromBanknote(BanknoteStack* pile) {
    const LevelActivity moving;
    StackController* top = pile->TopStack();
    if (!top || top->IsTransfering) {
        pile->OnTransfer = false;
        co_return;
    }
    const int index = ChooseMoneySlot();
    if (index < 0) {
        // The tap is used up without effect.
        pile->OnTransfer = false;
        co_return;
    }
    StackController* slot = _stackControllers[static_cast<size_t>(index)];
    const int free = StackController::Capacity - slot->Count();
    const int n = top->Count();
    slot->IsTransfering = true;
    top->IsTransfering = true;
    const unsigned topGeneration = top->Generation();
    const unsigned slotGeneration = slot->Generation();
    // A cleared board or customer ends the delivery: nothing more is done to a pile or a
    // customer that has gone (or is already another level's), and no order is lowered.
    const auto abandoned = [&] {
        const bool pileKept = top->Generation() == topGeneration;
        const bool slotKept = slot->Generation() == slotGeneration;
        if (slotKept) {
            slot->IsTransfering = false;
        }
        if (pileKept && !slotKept) {
            pile->KeepTopStack();
        }
        return !pileKept || !slotKept;
    };

    if (n <= free) {
        co_await top->TransferAllMoney(*slot, [pile] {
            if (pile->StackCount() == 1) {
                pile->SetShadow(false);
            }
        });
        if (abandoned()) {
            co_return;
        }
        pile->DestroyTopStack();
        pile->OnTransfer = false;
        if (n == free) {
            ReduceOrderAndCheck(index);
        }
        TransferEnded();
        co_return;
    }

    co_await top->TransferMoney(*slot, free);
    if (abandoned()) {
        co_return;
    }
    top->IsTransfering = false;
    // The rest stays on the pile as its top stack.
    if (StackController* rest = pile->TopStack()) {
        rest->OrderMoney();
    }
    pile->OnTransfer = false;
    ReduceOrderAndCheck(index);
    TransferEnded();
}

engine::Task<void> CaseController::FromAnotherStack(StackController* stack) {
    const LevelActivity moving;
    if (stack->IsTransfering) {
        co_return;
    }
    const int index = ChooseMoneySlot();
    if (index < 0) {
        // The deck slot keeps its stack.
        co_return;
    }
    StackController* slot = _stackControllers[static_cast<size_t>(index)];
    const int free = StackController::Capacity - slot->Count();
    const int n = stack->Count();
    slot->IsTransfering = true;
    stack->IsTransfering = true;
    const unsigned stackGeneration = stack->Generation();
    const unsigned slotGeneration = slot->Generation();

    if (n <= free) {
        co_await stack->TransferAllMoney(*slot);
    } else {
        // The rest waits in the deck slot for the deck's next check.
        co_await stack->TransferMoney(*slot, free);
    }
    const bool stackKept = stack->Generation() == stackGeneration;
    const bool slotKept = slot->Generation() == slotGeneration;
    // Only the flags of what was not cleared are dropped: a cleared stack may already be
    // receiving again in the next level.
    if (slotKept) {
        slot->IsTransfering = false;
    }
    if (stackKept) {
        stack->IsTransfering = false;
    }
    if (stackKept && slotKept) {
        if (n >= free) {
            ReduceOrderAndCheck(index);
        }
        TransferEnded();
    }
}

void CaseController::ReduceOrderAndCheck(int emptySlotIndex) {
    // A fill counts only toward this customer's own order: once served, or no longer the
    // front customer, it lowers no other customer's order.
    if (IsServed()) {
        return;
    }
    OrderTracker::ReduceOrderCount();
    if (emptySlotIndex == LastMoneySlot) {
        _served = true;
        OrderTracker::LastStackDelivered();
    }
}

engine::Task<void> CaseController::CloseBag(bool isOrder) {
    if (isOrder) {
        for (StackController* slot : _stackControllers) {
            slot->SmoothY();
        }
    }
    co_await SmoothBlendShape(engine::SkinnedMeshRenderer::MaxBlendShapeWeight, BagCloseSeconds,
                              ClosingBlendShape);
    engine::Transform& bag = Bag->transform();
    bag.SetParent(bagPoint, true);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(bag, Vector3::zero(), BagTravelSeconds))
        .Join(engine::Tweens::LocalRotate(bag, CarriedBag, BagTravelSeconds))
        .Join(engine::Tweens::Scale(bag, Vector3::one() * BagClosedScale, BagTravelSeconds));
    co_await engine::Delay(AfterCloseMs);
}

engine::Task<void> CaseController::OpenBag() {
    engine::Transform& bag = Bag->transform();
    bag.SetParent(tray, true);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::LocalMove(bag, Vector3::zero(), BagTravelSeconds))
        .Join(engine::Tweens::LocalRotate(bag, TrayBag, BagTravelSeconds))
        .Join(engine::Tweens::Scale(bag, Vector3::one() * BagOpenScale, BagTravelSeconds))
        .OnComplete([this] { SmoothBlendShape(0.0f, BagOpenSeconds, ClosingBlendShape).Forget(); });
    co_await engine::Delay(AfterOpenMs);
}

engine::Task<void> CaseController::SmoothBlendShape(float targetValue, float duration, int blendShapeIndex) {
    float elapsed = 0.0f;
    const float start = Bag->GetBlendShapeWeight(blendShapeIndex);
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        Bag->SetBlendShapeWeight(blendShapeIndex, start + t * (targetValue - start));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    Bag->SetBlendShapeWeight(blendShapeIndex, targetValue);
}

void CaseController::StartWalking(bool isWalking) {
    engine::Tweens::LocalRotate(*Character, isWalking ? WalkFacing : IdleFacing, TurnSeconds);
    if (Animator) {
        Animator->SetTrigger(isWalking ? "_walk" : "_idle");
    }
}

engine::Task<void> CaseController::TestMove(Vector3 pos, std::function<void()> onComplete, bool isOrder) {
    const LevelActivity walking;
    const int lease = _lease;
    co_await CloseBag(isOrder);
    if (lease != _lease) {
        co_return;
    }
    StartWalking(true);
    engine::Tween walk = engine::Tweens::LocalMove(transform(), pos, WalkSpeed)
                             .SetSpeedBased()
                             .SetEase(engine::Ease::InOutQuad);
    co_await engine::WaitForTween(walk);
    if (lease != _lease) {
        co_return;
    }
    // A customer of a cleared line (after a restart, a next level or a level end) walks on
    // but tells the new line's order tracker nothing.
    if (!_caseManager || _line == _caseManager->LineGeneration()) {
        OrderTracker::BusArrivedAtDestination();
    }
    StartWalking(false);
    if (onComplete) {
        onComplete();
    }
    // A customer that went back to its pool in onComplete (the one walking away) stays closed.
    if (lease == _lease && _caseManager && _caseManager->CaseController() == this) {
        co_await OpenBag();
    }
}

void CaseController::DestroySelf() {
    for (StackController* slot : _stackControllers) {
        // Undoes SmoothY.
        engine::Tweens::Scale(slot->transform(), 1.0f, 0.0f);
        slot->Clear();
    }
    ++_lease;
    // A walk still under way must not carry the pooled customer on (or, once it is taken
    // again, pull it off its new place).
    engine::Tweens::KillTarget(transform());
    GameInstaller::Instance()->SystemLocator().PoolManager()->Destroy("Case", this);
}
