#pragma once
// The node that holds a pile (node id "1", pool "BasicCell"). Its body: the shadow under the
// pile and the box collider that taps hit, both driven by the pile while it builds, shrinks
// and empties. The pile, tap and ice operations join this class with the board.
#include "game/gameplay/nodes/BaseNode.h"

namespace engine {
class BoxCollider;
class GameObject;
} // namespace engine

class BasicNode : public BaseNode {
  public:
    // Under the pile; set by the template.
    engine::GameObject* shadow = nullptr;

    std::string Id() const override { return "1"; }
    std::string PoolInstanceId() const override { return "BasicCell"; }
    // Throws NotImplementedException: the pool id is fixed.
    void SetPoolInstanceId(std::string poolInstanceId) override;

    // Shows or hides the shadow, then switches the collider the same way.
    void SetShadow(bool isActive);
    void SetCollider(bool b);
    // The collider becomes cardCount banknotes high, standing on the node.
    void SetColliderSize(int cardCount);
    // The box collider of this object, looked up on first use.
    engine::BoxCollider* BoxCollider();

  private:
    engine::BoxCollider* _boxCollider = nullptr;
};
