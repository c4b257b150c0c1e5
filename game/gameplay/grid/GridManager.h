#pragma once
// The board grid's manager (ManagerEnums::GridManager). Forwards every operation to the
// provider that GridProviderFactory makes from Customizer.GridProvider; ready when the
// provider is (at once, once "GridSystemConfig" is read). Using it before Initialize throws
// std::logic_error.
#include "game/framework/installer/IManager.h"
#include "game/gameplay/grid/IGridProvider.h"

#include <cstdint>
#include <memory>
#include <vector>

class GridManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _gridProvider != nullptr; }

    void InitializeMap(std::int32_t level);
    void RestartMap();
    void ClearMap();
    std::vector<BaseNode*> GetBaseNodes();
    Map* GetMapData(std::int32_t level);

    IGridProvider* GridProvider() const { return _gridProvider.get(); }

  private:
    IGridProvider& Provider() const;

    std::unique_ptr<IGridProvider> _gridProvider;
};
