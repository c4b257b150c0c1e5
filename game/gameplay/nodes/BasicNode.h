#pragma once
// The node that holds a pile (node id "1", pool "BasicCell"). Its body: the shadow under the
// pile and the box collider that taps hit, both driven by the pile while it builds, shrinks
// and empties. It builds its pile from the level's stack records, sends the pile's top stack
// to the deck on a tap and takes the pile away when the board is cleared.
//
// Ice (built by nothing in the shipped levels): an iced node takes two Events::BlastIce,
// one per stack sent from any pile, before it is free; the game flow refuses taps meanwhile.
#include "game/gameplay/map/BanknoteStackData.h"
#include "game/gameplay/nodes/BaseNode.h"
#include "game/gameplay/nodes/PileHolder.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
} // namespace engine

class BanknoteStack;
class DeckController;

class BasicNode : public BaseNode, public PileHolder {
  public:
    // Under the pile; set by the template.
    engine::GameObject* shadow = nullptr;

    std::string Id() const override { return "1"; }
    std::string PoolInstanceId() const override { return "BasicCell"; }
    // Throws NotImplementedException: the pool id is fixed.
    void SetPoolInstanceId(std::string poolInstanceId) override;

    void SetShadow(bool isActive) override;
    void SetCollider(bool b) override;
    void SetColliderSize(int cardCount) override;
    // The collider's footprint covers a square cell of that world size, whatever the
    // node's own scale.
    void FitColliderToCell(float cellSize);
    // The box collider of this object, looked up on first use.
    engine::BoxCollider* BoxCollider();

    // Each takes a pile from the pool "BankNoteStack", builds it at the world origin and
    // moves it under this node.
    void CreateStack(const std::vector<BanknoteStackData>& banknoteList);
    void CreateInvisibleStack(const std::vector<BanknoteStackData>& banknoteList);
    // Two ice hits needed; subscribes BreakIce to Events::BlastIce.
    void CreateIcedStack(const std::vector<BanknoteStackData>& banknoteList);
    // Shadow and collider off, the pile back to its pool.
    void RemoveStack();
    // Sends the pile's top stack through the deck. Refuses, with a warning, a missing pile
    // ("banknote stack is null"), one without stacks or whose top stack is empty ("banknote
    // stack is empty") and one whose top stack is moving ("banknote stack is transferring");
    // a full deck logs "Deck is full". A refusal changes nothing.
    void TrySendStack(DeckController& deckController);
    // One ice hit; nothing when the node is not iced.
    void BreakIce();
    // Whether the node has no pile object (an emptied pile still counts as present).
    bool IsEmpty() const { return _banknoteStack == nullptr; }
    BanknoteStack* GetBanknote() const { return _banknoteStack; }
    // The board shows no path: kept for the game flow, changes nothing.
    void SetPath(std::span<BasicNode* const> path);
    bool IsIce() const { return _isIce; }
    std::int32_t BlastCount() const { return _blastCount; }

  private:
    void BuildPile(const std::vector<BanknoteStackData>& banknoteList, bool isInvisible, bool isIce);
    void OnStackAdded();
    void OnStackNotAdded();

    engine::BoxCollider* _boxCollider = nullptr;
    BanknoteStack* _banknoteStack = nullptr;
    bool _isIce = false;
    std::int32_t _blastCount = 0;
};
