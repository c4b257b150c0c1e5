// The board node templates: "BasicCell" (the node that holds a pile) and "BoxItem".
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/nodes/Box.h"

#include <memory>
#include <string>

namespace content {

namespace {

void BuildBasicCell(engine::GameObject& root) {
    auto* node = root.AddComponent<BasicNode>();
    // A soft dark pad just above the floor, a little larger than a banknote.
    static const std::shared_ptr<const engine::Mesh> shadowMesh =
        BoxMesh({1.36f, 0.01f, 0.76f}, {0, 0.005f, 0}, palette::Shadow);
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", &root.transform());
    shadow->AddComponent<engine::MeshRenderer>(shadowMesh);
    // Off until a pile stands on the node: a cell without money shows bare floor.
    shadow->SetActive(false);
    node->shadow = shadow;
    // The board sizes its footprint to the cell and the pile sets its height from its
    // banknote count; off until a pile stands on the node, like the shadow.
    auto* collider = root.AddComponent<engine::BoxCollider>();
    collider->size = {1.2f, 0.0f, 1.0f};
    collider->center = {0, 0, 0};
    collider->SetEnabled(false);
}

void BuildBoxItem(engine::GameObject& root) {
    root.AddComponent<Box>();
    static const std::shared_ptr<const engine::Mesh> crate =
        BoxMesh({0.9f, 0.9f, 0.9f}, {0, 0.45f, 0}, palette::Crate);
    static const std::shared_ptr<const engine::Mesh> lid =
        BoxMesh({0.96f, 0.1f, 0.96f}, {0, 0.9f, 0}, palette::CrateEdge);
    root.AddComponent<engine::MeshRenderer>(crate);
    root.AddComponent<engine::MeshRenderer>(lid);
}

} // namespace

void RegisterNodeTemplates() {
    engine::Resources::RegisterTemplate(std::string(BasicCellPrefab), BuildBasicCell);
    engine::Resources::RegisterTemplate(std::string(BoxItemPrefab), BuildBoxItem);
}

} // namespace content
