#include "content/script/BoardCells.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/nodes/BasicNode.h"

namespace content::script {

std::optional<engine::Vector2> CellScreenPoint(int row, int column) {
    BaseNode* node = GridHelper::GetNode(row, column);
    engine::Camera* camera = engine::Camera::main();
    if (!node || !camera) {
        return std::nullopt;
    }
    // Just below the top of a pile: the camera looks down from the near side, so a taller
    // pile in front may hide the lower part of this one, never its top.
    engine::Vector3 local = engine::Vector3::zero();
    auto* basic = dynamic_cast<BasicNode*>(node);
    if (engine::BoxCollider* collider = basic ? basic->BoxCollider() : nullptr;
        collider && basic->GetBanknote() && collider->enabled()) {
        local = {collider->center.x, collider->center.y + collider->size.y * 0.4f, collider->center.z};
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(node->transform().TransformPoint(local));
    return engine::Vector2{screen.x, screen.y};
}

} // namespace content::script
