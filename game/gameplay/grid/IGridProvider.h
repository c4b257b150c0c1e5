#pragma once
// The grid system's provider contract, in slot order. Initialize calls onReady once, when
// the provider is usable.
#include "game/framework/installer/IManager.h"

#include <cstdint>
#include <memory>
#include <vector>

class BaseNode;
class Map;

class IGridProvider {
  public:
    virtual ~IGridProvider() = default;
    virtual std::unique_ptr<IGridProvider> CreateSelf() const = 0;
    virtual void Initialize(ReadyCallback onReady) = 0;
    // Builds the board of a 1-based level, clearing the current one first.
    virtual void InitializeMap(std::int32_t level) = 0;
    virtual void RestartMap() = 0;
    // Returns the current board to the pools.
    virtual void ClearMap() = 0;
    // The shared map of a level, or null.
    virtual Map* GetMapData(std::int32_t level) = 0;
    // The current board's nodes, row by row and within a row column by column.
    virtual std::vector<BaseNode*> GetBaseNodes() = 0;
};
