#pragma once
// The level system's provider contract. Initialize calls onReady once, when the provider is
// usable (or never, when it cannot be).
#include "game/framework/installer/IManager.h"
#include "game/gameplay/level/ILevelData.h"

#include <cstdint>
#include <memory>

class ILevelProvider {
  public:
    virtual ~ILevelProvider() = default;
    virtual std::unique_ptr<ILevelProvider> CreateSelf() const = 0;
    // The selected record, or null.
    virtual ILevelData* CurrentLevelData() const = 0;
    virtual void SetCurrentLevelData(ILevelData* levelData) = 0;
    virtual void Initialize(ReadyCallback onReady) = 0;
    // Selects the record for a 1-based level number.
    virtual void LoadLevel(std::int32_t levelIndex) = 0;
    virtual void DisposeLevel() = 0;
};
