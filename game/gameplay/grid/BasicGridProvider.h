#pragma once
// The grid provider: turns a level's map into the board. A map object from the pool "Map",
// one cell per row and column from "Cell" (row r, column c at (cellSizeY x c, 0,
// cellSizeX x r) under the map's cellParent, scaled by cellSizeX and given a quarter turn
// about the vertical axis), and on each cell the node that the map's matrix names. Then
// GridHelper is set, Events::MapInitialized raised and the board centred. The next build
// first returns everything to the pools.
//
// The class-wide values (cells, rows, cols, cell sizes, offSet) are shared by every
// provider of the current engine::Application and set by the last board built or by
// Initialize.
#include "engine/math/Vector3.h"
#include "game/gameplay/grid/IGridProvider.h"
#include "game/gameplay/grid/NodeDictionary.h"
#include "game/gameplay/map/GridSystemConfig.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class BaseNode;
class Cell;
class MapController;

class BasicGridProvider final : public IGridProvider {
  public:
    // The board's nodes by cell (in NodeDictionary.h, shared with GridHelper).
    using NodeDictionary = ::NodeDictionary;

    // Class-wide, per application.
    static std::vector<std::vector<Cell*>>& cells();
    static std::int32_t& rows();
    static std::int32_t& cols();
    static float& cellSizeX();
    static float& cellSizeY();
    static float& offSet();

    BasicGridProvider() = default;
    BasicGridProvider(const BasicGridProvider&) = delete;
    BasicGridProvider& operator=(const BasicGridProvider&) = delete;
    ~BasicGridProvider() override;

    std::unique_ptr<IGridProvider> CreateSelf() const override;
    // Reads "GridSystemConfig" and calls onReady at once (never when the asset is missing).
    void Initialize(ReadyCallback onReady) override;
    void InitializeMap(std::int32_t level) override;
    // ClearMap, then the board of LevelManager's current level.
    void RestartMap() override;
    void ClearMap() override;
    ::Map* GetMapData(std::int32_t level) override;
    std::vector<BaseNode*> GetBaseNodes() override;

    // Conversions between positions and cells in the board's centred frame; nothing in the
    // game calls them. GetNode gives null outside the board or for a cell size below 1.
    BaseNode* GetNode(engine::Vector3 position) const;
    engine::Vector3 GetPosition(int x, int y) const;

    MapController* Map() const { return _map; }
    bool IsMapInitialized() const { return _isMapInitialized; }
    const std::vector<Cell*>& CellList() const { return _cellList; }

  private:
    // The matrix of the level's map (null without a map), looked up afresh.
    const std::vector<std::vector<std::int32_t>>* LookUpMatrix(std::int32_t level);
    void FillCells(const std::vector<std::vector<std::int32_t>>& matrix);

    bool _isMapInitialized = false;
    MapController* _map = nullptr;
    std::map<std::string, std::string> _prefabDictionary;
    NodeDictionary _nodeDictionary;
    std::vector<Cell*> _cellList;
    std::map<std::string, NodeData> nodeDataDictionary;
};
