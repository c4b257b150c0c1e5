#include "content/script/BoardCells.h"

#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/nodes/BasicNode.h"

namespace content::script {

namespace {

bool OnScreen(engine::Vector3 screen) {
    const engine::Vector2 size = engine::Screen::size();
    return screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x < size.x && screen.y < size.y;
}

// The screen point of a local point of the node, when it is on screen and a press there would
// hit the node's own collider (no taller pile in front hides it).
std::optional<engine::Vector2> VisiblePoint(const engine::Camera& camera, BasicNode& node,
                                            const engine::BoxCollider& collider, engine::Vector3 local) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(node.transform().TransformPoint(local));
    engine::RaycastHit hit;
    if (OnScreen(screen) && engine::Physics::Raycast(camera.ScreenPointToRay({screen.x, screen.y, 0}), hit) &&
        hit.collider == &collider) {
        return engine::Vector2{screen.x, screen.y};
    }
    return std::nullopt;
}

} // namespace

std::optional<engine::Vector2> CellScreenPoint(int row, int column) {
    BaseNode* node = GridHelper::GetNode(row, column);
    engine::Camera* camera = engine::Camera::main();
    if (!node || !camera) {
        return std::nullopt;
    }
    // Where a player would put a finger: on the pile, as high up as can be seen (a taller pile
    // in front may hide its lower part). A cell without a pile is tapped in its middle.
    auto* basic = dynamic_cast<BasicNode*>(node);
    engine::BoxCollider* collider = basic ? basic->BoxCollider() : nullptr;
    if (collider && basic->GetBanknote() && collider->enabled()) {
        const engine::Vector3 c = collider->center;
        const engine::Vector3 half = collider->size * 0.5f;
        constexpr int Heights = 10;
        for (int i = Heights - 1; i >= 0; --i) {
            const float y = c.y - half.y + collider->size.y * (static_cast<float>(i) + 0.5f) / Heights;
            for (float x : {0.0f, -0.6f, 0.6f}) {
                if (auto point = VisiblePoint(*camera, *basic, *collider, {c.x + x * half.x, y, c.z})) {
                    return point;
                }
            }
        }
        const engine::Vector3 top =
            camera->WorldToScreenPoint(node->transform().TransformPoint({c.x, c.y + half.y * 0.8f, c.z}));
        return OnScreen(top) ? std::optional(engine::Vector2{top.x, top.y}) : std::nullopt;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(node->transform().position());
    return OnScreen(screen) ? std::optional(engine::Vector2{screen.x, screen.y}) : std::nullopt;
}

} // namespace content::script
