#include "game/gameplay/grid/Cell.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/nodes/BaseNode.h"

void Cell::SetNode(BaseNode* node, std::string prefabId) {
    _node = node;
    _prefabId = std::move(prefabId);
}

void Cell::RemoveCell() {
    PoolManager* pool = GameInstaller::Instance()->SystemLocator().PoolManager();
    // A cell without a node (an id 0 or an empty pool id) only goes back itself.
    if (_node) {
        pool->Destroy(_prefabId, _node);
    }
    _node = nullptr;
    _prefabId.clear();
    pool->Destroy("Cell", this);
}
