/*
 * Gives a board cell its pile: takes one from the pool, fills it from the level's records and
 * hangs it under the node, then passes taps on to the deck. The pile reports back through
 * SetShadow, SetCollider and SetColliderSize, so the tap area follows its height. Iced nodes also
 * listen for Events::BlastIce, which OnStackAdded triggers when the deck has taken a stack.
 * RemoveStack undoes all of this before the node is pooled again.
 */
#include "game/gameplay/nodes/BasicNode.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/nodes/NotImplementedException.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/gameplay/stacks/StackController.h"

#include <cmath>

namespace {

constexpr std::int32_t IceHits = 2;

EventManager& Bus() {
    return *GameInstaller::Instance()->SystemLocator().EventManager();
}

} // namespace

void BasicNode::SetPoolInstanceId(std::string) {
    throw NotImplementedException();
}

void BasicNode::SetShadow(bool isActive) {
    if (shadow) {
        shadow->SetActive(isActive);
    }
    SetCollider(isActive);
}

void BasicNode::SetCollider(bool b) {
    if (engine::BoxCollider* collider = BoxCollider()) {
        collider->SetEnabled(b);
    }
}

void BasicNode::SetColliderSize(int cardCount) {
    engine::BoxCollider* collider = BoxCollider();
    if (!collider) {
        return;
    }
    // Size and centre change together: the centre at half the height keeps the bottom on the
    // node's origin, so 0 cards give a flat box and more cards grow it upwards only.
    const float height = static_cast<float>(cardCount) * StackController::Step;
    collider->size.y = height;
    collider->center.y = height * 0.5f;
}

void BasicNode::FitColliderToCell(float cellSize) {
    engine::BoxCollider* collider = BoxCollider();
    if (!collider || cellSize <= 0.0f) {
        return;
    }
    // Collider size is in local units, so the world size is divided by the node's scale: a 1.5
    // cell at scale 0.5 needs 3.0. A negative scale counts by its magnitude, and a zero scale
    // falls back to the undivided size.
    const engine::Vector3 scale = transform().lossyScale();
    collider->size.x = scale.x != 0.0f ? cellSize / std::fabs(scale.x) : cellSize;
    collider->size.z = scale.z != 0.0f ? cellSize / std::fabs(scale.z) : cellSize;
}

engine::BoxCollider* BasicNode::BoxCollider() {
    // A failed lookup is not remembered, so the next call searches again.
    if (!_boxCollider) {
        _boxCollider = GetComponent<engine::BoxCollider>();
    }
    return _boxCollider;
}

void BasicNode::CreateStack(const std::vector<BanknoteStackData>& banknoteList) {
    BuildPile(banknoteList, false, false);
}

void BasicNode::CreateInvisibleStack(const std::vector<BanknoteStackData>& banknoteList) {
    BuildPile(banknoteList, true, false);
}

void BasicNode::CreateIcedStack(const std::vector<BanknoteStackData>& banknoteList) {
    _isIce = true;
    _blastCount = IceHits;
    BuildPile(banknoteList, false, true);
    Bus().Subscribe<Events::BlastIce>(engine::Delegate<void()>::Bind<&BasicNode::BreakIce>(this));
}

void BasicNode::BuildPile(const std::vector<BanknoteStackData>& banknoteList, bool isInvisible, bool isIce) {
    auto* pile = GameInstaller::Instance()->SystemLocator().PoolManager()->Instantiate<BanknoteStack>(
        "BankNoteStack", engine::Vector3::zero(), engine::Quaternion::identity());
    // A missing pool or template has been logged by the pool.
    if (!pile) {
        return;
    }
    _banknoteStack = pile;
    pile->SetInvisible(isInvisible);
    pile->SetColor(banknoteList, this);
    pile->SetIce(isIce);
    pile->transform().SetParent(&transform(), true);
    // Position and scale are local, so they are set after the parent; set earlier they would be
    // measured against the old one.
    pile->transform().SetLocalPosition(engine::Vector3::zero());
    pile->transform().SetLocalScale(engine::Vector3::one());
}

void BasicNode::RemoveStack() {
    SetShadow(false);
    SetCollider(false);
    if (!_banknoteStack) {
        return;
    }
    _banknoteStack->DestroySelf();
    _banknoteStack = nullptr;
    Bus().Unsubscribe<Events::BlastIce>(engine::Delegate<void()>::Bind<&BasicNode::BreakIce>(this));
    // The node goes back to its pool next: ice left on it must not reach the next board.
    _isIce = false;
    _blastCount = 0;
}

void BasicNode::TrySendStack(DeckController& deckController) {
    if (!_banknoteStack) {
        engine::Log::Warning("banknote stack is null");
        return;
    }
    // The order of the checks matters: TopStack is null for a pile without stacks, so the count is
    // tested before the top stack is read.
    if (_banknoteStack->StackCount() == 0) {
        engine::Log::Warning("banknote stack is empty");
        return;
    }
    if (_banknoteStack->OnTransfer) {
        engine::Log::Warning("banknote stack is transferring");
        return;
    }
    if (_banknoteStack->TopStack()->IsEmpty()) {
        engine::Log::Warning("banknote stack is empty");
        return;
    }
    deckController.TryAddBankNoteToDeck(*_banknoteStack,
                                        engine::Delegate<void()>::Bind<&BasicNode::OnStackAdded>(this),
                                        engine::Delegate<void()>::Bind<&BasicNode::OnStackNotAdded>(this));
}

void BasicNode::OnStackAdded() {
    Bus().Trigger(Events::BlastIce());
    Bus().Unsubscribe<Events::BlastIce>(engine::Delegate<void()>::Bind<&BasicNode::BreakIce>(this));
}

void BasicNode::OnStackNotAdded() {
    engine::Log::Info("Deck is full");
}

void BasicNode::BreakIce() {
    if (!_isIce) {
        return;
    }
    // The count is passed before it is lowered, because it picks the ice piece to hide: the first
    // hit passes 2, the second passes 1 and then frees the node.
    if (_banknoteStack) {
        _banknoteStack->BreakIce(_blastCount);
    }
    const std::int32_t before = _blastCount;
    --_blastCount;
    if (before == 1) {
        _isIce = false;
        if (_banknoteStack) {
            _banknoteStack->SetIce(false);
        }
    }
}

void BasicNode::SetPath(std::span<BasicNode* const>) {}
