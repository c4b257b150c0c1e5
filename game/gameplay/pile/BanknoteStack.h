#pragma once
// The pile on a board node (pool "BankNoteStack"): a column of stacks, bottom (index 0) to
// top (last). The stack at index k stands at 0.2 x (the banknotes below it), so the pile is
// one continuous column. The pile keeps its node's collider as tall as its money and shows
// or hides the node's shadow.
//
// OnTransfer is set while the top stack is on its way (to the customer or into a deck
// slot); the node refuses taps then. The customer clears it after SendTopStackToBus;
// StartMoveStack clears it itself.
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/gameplay/map/BanknoteStackData.h"
#include "game/gameplay/stacks/StackColor.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class DeckSlot;
class PileHolder;
class StackController;

class BanknoteStack : public engine::Component {
  public:
    bool OnTransfer = false;
    // Set by the template. Stacks are created under stackParent, which sits at the pile's
    // own origin without rotation.
    engine::Transform* stackParent = nullptr;
    // One ice piece per remaining hit, all under IceParent.
    std::vector<engine::GameObject*> Ice;
    engine::GameObject* IceParent = nullptr;

    // The last stack, or null when the pile holds none.
    StackController* TopStack() const;
    int StackCount() const { return static_cast<int>(_stackControllerList.size()); }
    // The top stack's colour; Default without one.
    ::StackColor Color() const;
    const std::vector<StackController*>& Stacks() const { return _stackControllerList; }

    // Builds the stacks of a freshly taken pile, first record at the bottom. The pile must
    // stand at the world origin (it moves under its node afterwards).
    void SetColor(const std::vector<BanknoteStackData>& banknoteStackDataList, PileHolder* basicNode);
    // Hands the top stack to the front customer, which clears OnTransfer when it is done.
    void SendTopStackToBus();
    // Moves the whole top stack into the slot, then removes it from the pile. The deck
    // starts it without awaiting it.
    engine::Task<void> StartMoveStack(DeckSlot& deckSlot);
    // The banknote part of that move; the node's shadow and collider go off as the last
    // banknote of the last stack takes off.
    engine::Task<void> FollowDeckPath(StackController& newStack);
    // Returns the (emptied) top stack to its pool and resizes the collider; with no stack
    // left the collider goes off. Nothing happens on a pile without stacks.
    void DestroyTopStack();
    // After a move whose receiver was cleared: the pile keeps what came back, idle again,
    // with its shadow and collider as its money now needs.
    void KeepTopStack();
    // The node's collider spans every banknote of the pile.
    void SetBoxCollider();
    // Shows or hides the node's shadow; the node switches its collider with it.
    void SetShadow(bool isActive);

    void SetIce(bool isIce);
    // Hides the ice piece of that number (1-based); out-of-range numbers change nothing.
    void BreakIce(int remainingIceCount);
    void SetInvisible(bool isInvisible) { _isInvisible = isInvisible; }

    // Every stack with its banknotes back to the pools, then the pile itself.
    void DestroySelf();

  private:
    void OnLastOneLeaving();

    std::vector<StackController*> _stackControllerList;
    PileHolder* _basicNode = nullptr;
    bool _isInvisible = false;
};
