/*
 * Selects a level record by its place in the list of active records, not by the record's own
 * index. Initialize must come first, as it fills that list and sets the root and locator that
 * disposal uses. Loading first disposes the previous selection, so a failed load leaves nothing
 * selected.
 */
#include "game/gameplay/level/PrefabBaseLevelProvider.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/level/LevelContainer.h"

#include <cstddef>
#include <string>

std::unique_ptr<ILevelProvider> PrefabBaseLevelProvider::CreateSelf() const {
    return std::make_unique<PrefabBaseLevelProvider>();
}

void PrefabBaseLevelProvider::Initialize(ReadyCallback onReady) {
    _levelContainer = engine::Resources::Load<LevelContainer>("LevelContainer");
    if (!_levelContainer) {
        engine::Log::Warning("LevelContainer not found");
        // Never ready without it, and nothing else would say why start-up stops here.
        engine::Log::Error("LevelManager waits for LevelContainer; start-up will not complete");
        return;
    }
    for (PrefabBaseLevelData& data : _levelContainer->LevelDataList) {
        // An empty name list lets every record through; otherwise a record needs a matching name.
        if (_activeLevelNames.empty()) {
            _activeLevelDataList.push_back(&data);
            continue;
        }
        for (const std::string& name : _activeLevelNames) {
            if (name == data.Name) {
                _activeLevelDataList.push_back(&data);
            }
        }
    }
    // Set before onReady, because the callback may start using the provider straight away.
    _levelRoot = &engine::GameObject::Create("LevelRoot")->transform();
    _systemLocator = &GameInstaller::Instance()->SystemLocator();
    onReady();
}

void PrefabBaseLevelProvider::LoadLevel(std::int32_t levelIndex) {
    if (_currentLevelData) {
        DisposeLevel();
    }
    const auto n = static_cast<std::int64_t>(_activeLevelDataList.size());
    const std::int64_t level = levelIndex;
    // Both rules below need records and a level from 1: (L - 1) remainder n is negative
    // for a level below 1, and nothing divides by an empty list.
    if (n == 0 || level < 1) {
        engine::Log::Error("LoadLevel: no level record for level " + std::to_string(levelIndex) + " among " +
                           std::to_string(n) + " records");
        return;
    }
    std::int64_t index = 0;
    if (level <= n) {
        index = (level - 1) % n;
    } else {
        // Keeps the loop start inside the list, so the loop length below is at least 1.
        if (_startLoopLevelIndex > n) {
            _startLoopLevelIndex = 1;
        }
        const std::int64_t start = _startLoopLevelIndex;
        const std::int64_t loop = n - start + 1;
        // Takes off whole loops until the level falls between start and n. With n = 5 and start =
        // 3 the loop is 3 long: level 6 gives 6 - 1 - 3 = 2, the third record, and level 8 gives
        // 4, the last.
        index = level - 1 - ((level - start) / loop) * loop;
    }
    _currentLevelData = _activeLevelDataList[static_cast<std::size_t>(index)];
}

void PrefabBaseLevelProvider::DisposeLevel() {
    if (!_currentLevelData) {
        return;
    }
    // SetCurrentLevelData accepts other record types, which have no pool id; those are just
    // deselected.
    if (auto* data = dynamic_cast<PrefabBaseLevelData*>(_currentLevelData); data && _systemLocator) {
        _systemLocator->PoolManager()->Destroy(data->PrefabPoolId, _levelRoot);
    }
    _currentLevelData = nullptr;
}
