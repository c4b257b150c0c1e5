/*
 * Builds a level's board out of pooled objects and hands them back when the board is cleared.
 * Initialize must come first, since it loads the cell sizes and the two id tables that FillCells
 * reads. InitializeMap then clears a finished board, spawns the map and its cells, puts nodes on
 * the cells and publishes the result through GridHelper and Events::MapInitialized. GridHelper
 * holds a pointer to this provider's _nodeDictionary rather than a copy, so ClearMap and the
 * destructor must keep both sides in step.
 */
#include "game/gameplay/grid/BasicGridProvider.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/grid/Cell.h"
#include "game/gameplay/grid/GridEvents.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/grid/MapController.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/map/GridSystemConfig.h"
#include "game/gameplay/nodes/BasicNode.h"

#include <cmath>

namespace {

struct GridState {
    std::vector<std::vector<Cell*>> cells;
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    float cellSizeX = 0.0f;
    float cellSizeY = 0.0f;
    float offSet = 0.0f;
};

GridState& Shared() {
    return engine::AppState<GridState>();
}

SystemLocator& Locator() {
    return GameInstaller::Instance()->SystemLocator();
}

} // namespace

std::vector<std::vector<Cell*>>& BasicGridProvider::cells() {
    return Shared().cells;
}
std::int32_t& BasicGridProvider::rows() {
    return Shared().rows;
}
std::int32_t& BasicGridProvider::cols() {
    return Shared().cols;
}
float& BasicGridProvider::cellSizeX() {
    return Shared().cellSizeX;
}
float& BasicGridProvider::cellSizeY() {
    return Shared().cellSizeY;
}
float& BasicGridProvider::offSet() {
    return Shared().offSet;
}

// GridHelper may still point at _nodeDictionary, which dies with this object. Release drops the
// pointer only if it is this one, so another provider's board stays reachable.
BasicGridProvider::~BasicGridProvider() {
    GridHelper::Release(_nodeDictionary);
}

std::unique_ptr<IGridProvider> BasicGridProvider::CreateSelf() const {
    return std::make_unique<BasicGridProvider>();
}

void BasicGridProvider::Initialize(ReadyCallback onReady) {
    const GridSystemConfig* config = engine::Resources::Load<GridSystemConfig>("GridSystemConfig");
    // Resources has logged what is wrong; without the configuration no board can be built.
    if (!config) {
        engine::Log::Error("GridManager waits for GridSystemConfig; start-up will not complete");
        return;
    }
    for (const NodeData& data : config->nodeDataList) {
        // emplace keeps the first entry when an id occurs twice. The key is the decimal text of
        // the id, 7 becoming "7", and FillCells forms its lookup key the same way.
        nodeDataDictionary.emplace(std::to_string(data.id), data);
    }
    cellSizeX() = config->cellSizeX;
    cellSizeY() = config->cellSizeY;
    offSet() = config->offset;
    for (const NodeItemData& item : config->nodeItemDataList) {
        // The item's id is used as it stands, so "07" would not be found for a matrix id of 7.
        _prefabDictionary.emplace(item.id, item.poolId);
    }
    onReady();
}

const std::vector<std::vector<std::int32_t>>* BasicGridProvider::LookUpMatrix(std::int32_t level) {
    ::Map* map = GetMapData(level);
    return map ? &map->GetMatrix() : nullptr;
}

void BasicGridProvider::InitializeMap(std::int32_t level) {
    if (_isMapInitialized) {
        ClearMap();
    }
    PoolManager* pool = Locator().PoolManager();
    _map = pool->Instantiate<MapController>("Map", engine::Vector3::zero(), engine::Quaternion::identity());
    if (!_map || !_map->cellParent) {
        engine::Log::Error(
            "BasicGridProvider: the pool \"Map\" gave no map with a cell parent; no board is built");
        return;
    }
    const std::vector<std::vector<std::int32_t>>* sizing = LookUpMatrix(level);
    if (!sizing) {
        engine::Log::Error("BasicGridProvider: no map for level " + std::to_string(level) +
                           "; no board is built");
        pool->Destroy("Map", _map);
        // With _map null and _isMapInitialized still false, the next InitializeMap skips the
        // clearing and ClearMap has no map to return.
        _map = nullptr;
        return;
    }
    rows() = static_cast<std::int32_t>(sizing->size());
    // The first row sets the width for the whole board. FillCells indexes each row up to cols()
    // without a bounds check, so no row may be shorter than the first.
    cols() = sizing->empty() ? 0 : static_cast<std::int32_t>(sizing->front().size());
    // Looked up again: the cells are filled from this one.
    const std::vector<std::vector<std::int32_t>>* matrix = LookUpMatrix(level);

    engine::Transform* cellParent = _map->cellParent;
    const float sizeX = cellSizeX();
    const float sizeY = cellSizeY();
    cells().assign(static_cast<std::size_t>(rows()),
                   std::vector<Cell*>(static_cast<std::size_t>(cols()), nullptr));
    for (int r = 0; r < rows(); ++r) {
        for (int c = 0; c < cols(); ++c) {
            // With sizeX 2 and sizeY 3, row 1 and column 4 land at (12, 0, 2): columns run along x
            // and rows along z.
            Cell* cell = pool->Instantiate<Cell>(
                "Cell", {sizeY * static_cast<float>(c), 0.0f, sizeX * static_cast<float>(r)},
                engine::Quaternion::identity(), cellParent);
            // A missing pool or template has been logged by the pool.
            if (!cell) {
                continue;
            }
            // Only cells that exist are listed, so ClearMap can call RemoveCell without a null
            // check.
            _cellList.push_back(cell);
            cell->transform().SetLocalScale({sizeX, 1.0f, sizeX});
            // The quarter turn takes effect at the next tween update, with the node on it.
            engine::Tweens::Rotate(cell->transform(), {0.0f, 90.0f, 0.0f}, 0.0f);
            cell->transform().SetParent(cellParent, true);
            cells()[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell;
        }
    }
    // The nodes take their positions from the cells and hang under them, so the cells must be in
    // place first; SetSize later moves both together.
    FillCells(*matrix);

    GridHelper::SetHelperData(rows(), cols(), sizeX, _nodeDictionary);
    // The event goes out before _isMapInitialized is set and before SetSize shifts cellParent, so
    // a handler that runs at once sees the board uncentred.
    Locator().EventManager()->Trigger(Events::MapInitialized(cols(), rows(), sizeX, cellParent));
    _isMapInitialized = true;
    _map->SetSize(rows(), cols(), sizeX);
}

void BasicGridProvider::FillCells(const std::vector<std::vector<std::int32_t>>& matrix) {
    PoolManager* pool = Locator().PoolManager();
    for (int r = 0; r < rows(); ++r) {
        for (int c = 0; c < cols(); ++c) {
            Cell* cell = cells()[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const std::int32_t id = matrix[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!cell || id == 0) {
                continue;
            }
            const std::string idText = std::to_string(id);
            auto prefab = _prefabDictionary.find(idText);
            auto data = nodeDataDictionary.find(idText);
            if (prefab == _prefabDictionary.end() || data == nodeDataDictionary.end()) {
                engine::Log::Error("BasicGridProvider: node id " + idText +
                                   " has no pool id or node data in GridSystemConfig; the cell stays empty");
                continue;
            }
            // The id is known here but names no pool, so the cell stays bare without an error.
            if (prefab->second.empty()) {
                continue;
            }
            auto* baseNode = pool->Instantiate<BaseNode>(prefab->second, cell->transform().position(),
                                                         engine::Quaternion::identity(), &cell->transform());
            if (!baseNode) {
                continue;
            }
            baseNode->Cordinate = {r, c};
            // A pile answers over its whole cell, with no dead band between neighbours.
            if (auto* basic = dynamic_cast<BasicNode*>(baseNode)) {
                basic->FitColliderToCell(cellSizeX());
            }
            cell->SetNode(baseNode, prefab->second);
            baseNode->SetIsObstacle(data->second.isObstacle);
            baseNode->SetHealth(data->second.health);
            _nodeDictionary.Add({r, c}, baseNode);
        }
    }
}

void BasicGridProvider::RestartMap() {
    ClearMap();
    // ClearMap has reset _isMapInitialized, so InitializeMap does not clear a second time.
    InitializeMap(Locator().LevelManager()->CurrentLevelIndex());
}

void BasicGridProvider::ClearMap() {
    // Stacks come off while the nodes are still on the board, because RemoveCell below hands each
    // node to its pool. Nodes that are not a BasicNode are passed over.
    for (const NodeDictionary::Entry& entry : _nodeDictionary.Entries()) {
        if (auto* basic = dynamic_cast<BasicNode*>(entry.second)) {
            basic->RemoveStack();
        }
    }
    for (Cell* cell : _cellList) {
        cell->RemoveCell();
    }
    if (_map) {
        Locator().PoolManager()->Destroy("Map", _map);
        _map = nullptr;
    }
    _nodeDictionary.Clear();
    _cellList.clear();
    _isMapInitialized = false;
    // After a finished build GridHelper holds this same dictionary, already emptied above; the
    // call is still needed to make it stop answering.
    GridHelper::ClearData();
}

::Map* BasicGridProvider::GetMapData(std::int32_t level) {
    const GridMapContainer* container = engine::Resources::Load<GridMapContainer>("GridMapContainer");
    // Resources has logged what is wrong with the asset.
    return container ? container->GetMap(level) : nullptr;
}

// The vector is a fresh copy, but its pointers are only good until ClearMap sends the nodes back
// to their pools.
std::vector<BaseNode*> BasicGridProvider::GetBaseNodes() {
    std::vector<BaseNode*> nodes;
    nodes.reserve(_nodeDictionary.Count());
    for (const NodeDictionary::Entry& entry : _nodeDictionary.Entries()) {
        nodes.push_back(entry.second);
    }
    return nodes;
}

BaseNode* BasicGridProvider::GetNode(engine::Vector3 position) const {
    // The nodes are this provider's own, while the cell size and the row and column counts are the
    // shared ones.
    return GridGeometry::NodeAt(_nodeDictionary, position, cellSizeX(), rows(), cols());
}

engine::Vector3 BasicGridProvider::GetPosition(int x, int y) const {
    return GridGeometry::CellCentre(x, y, cellSizeX(), rows(), cols());
}
