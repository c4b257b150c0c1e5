// The board templates: "Cell" (one floor tile) and "Map" (the board's root and the parent
// its cells hang under).
#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/grid/Cell.h"
#include "game/gameplay/grid/MapController.h"

#include <memory>
#include <string>

namespace content {

namespace {

// A tile of one unit (the grid scales it to the cell size) whose top lies just below the
// node's origin, so the shadow and the money stand on it; a darker rim keeps the tiles apart.
void BuildCell(engine::GameObject& root) {
    root.AddComponent<Cell>();
    static const std::shared_ptr<const engine::Mesh> rim =
        BoxMesh({1.0f, 0.12f, 1.0f}, {0, -0.07f, 0}, palette::TileEdge);
    static const std::shared_ptr<const engine::Mesh> top =
        BoxMesh({0.9f, 0.02f, 0.9f}, {0, -0.012f, 0}, palette::Tile);
    root.AddComponent<engine::MeshRenderer>(rim);
    root.AddComponent<engine::MeshRenderer>(top);
}

void BuildMap(engine::GameObject& root) {
    auto* map = root.AddComponent<MapController>();
    map->frame = engine::GameObject::Create("Frame", &root.transform());
    map->cellParent = &engine::GameObject::Create("Cells", &root.transform())->transform();
}

} // namespace

void RegisterBoardTemplates() {
    engine::Resources::RegisterTemplate(std::string(CellPrefab), BuildCell);
    engine::Resources::RegisterTemplate(std::string(MapPrefab), BuildMap);
}

} // namespace content
