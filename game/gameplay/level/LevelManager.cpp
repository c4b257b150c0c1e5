/*
 * Keeps the number of the level to play in the saved state and passes loading and disposal on to a
 * level provider. Initialize restores the number before it creates the provider, and readiness is
 * reported by the provider through the callback. Until a provider exists, loading and disposing
 * throw, while asking for the selected record gives null.
 */
#include "game/gameplay/level/LevelManager.h"

#include "game/framework/data/DataManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/gameplay/level/LevelProviderFactory.h"

#include <stdexcept>

namespace {

constexpr const char* CurrentLevelKey = "CurrentLevel";

} // namespace

::LevelManager* SystemLocator::LevelManager() {
    return Resolve(ManagerEnums::LevelManager, _levelManager);
}

std::unique_ptr<IManager> LevelManager::CreateSelf() const {
    return std::make_unique<LevelManager>();
}

void LevelManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    StateMap* state = gameInstaller.SystemLocator().DataManager()->GetData<StateMap>(GameDataType::State);
    if (auto it = state->find(CurrentLevelKey); it != state->end()) {
        // Stored as the sign-widened number, so this gives back what was saved.
        _currentLevelIndex = static_cast<std::int32_t>(it->second);
    } else {
        // A first start has no saved number, so level 1 is written at once.
        _currentLevelIndex = 1;
        StoreCurrentLevel(gameInstaller);
    }

    // Fixed: the Customizer's LevelProvider is not consulted.
    const LevelProviderEnums providerEnum = LevelProviderEnums::PrefabBaseLevelProvider;
    _levelProvider = LevelProviderFactory::Create(providerEnum);
    // Returning here leaves onReady uncalled, so the manager never reports ready.
    if (!_levelProvider) {
        LogMissingProvider(ManagerEnums::LevelManager, providerEnum);
        return;
    }
    _levelProvider->Initialize(std::move(onReady));
}

// Moves the number on and saves it, but loads nothing; the next level needs its own LoadLevel
// call.
void LevelManager::LevelComplete() {
    ++_currentLevelIndex;
    StoreCurrentLevel(*GameInstaller::Instance());
}

void LevelManager::StoreCurrentLevel(GameInstaller& gameInstaller) {
    DataManager* data = gameInstaller.SystemLocator().DataManager();
    StateMap* state = data->GetData<StateMap>(GameDataType::State);
    (*state)[CurrentLevelKey] = static_cast<std::uint64_t>(static_cast<std::int64_t>(_currentLevelIndex));
    // The changed map is handed back to the data manager before saving.
    data->SetData(GameDataType::State, *state);
    data->SaveData();
}

void LevelManager::LoadLevel(std::int32_t levelIndex) {
    if (!_levelProvider) {
        throw std::logic_error("LevelManager is used before it is ready");
    }
    // -1 stands for the stored current level; other numbers pass through and leave the stored one
    // unchanged.
    _levelProvider->LoadLevel(levelIndex == -1 ? _currentLevelIndex : levelIndex);
}

void LevelManager::DisposeLevel() {
    if (!_levelProvider) {
        throw std::logic_error("LevelManager is used before it is ready");
    }
    _levelProvider->DisposeLevel();
}

ILevelData* LevelManager::CurrentLevelData() const {
    return _levelProvider ? _levelProvider->CurrentLevelData() : nullptr;
}
