#include "game/gameplay/nodes/BasicNode.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/nodes/NotImplementedException.h"
#include "game/gameplay/stacks/StackController.h"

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
    const float height = static_cast<float>(cardCount) * StackController::Step;
    collider->size.y = height;
    collider->center.y = height * 0.5f;
}

engine::BoxCollider* BasicNode::BoxCollider() {
    if (!_boxCollider) {
        _boxCollider = GetComponent<engine::BoxCollider>();
    }
    return _boxCollider;
}
