/*
 * Connects the tutorial records, their saved states and the steps that run them. Initialization
 * waits for the level manager, creates the provider, loads everything and only then starts the
 * provider, which receives the ready callback. Loading copies saved states into the records before
 * it creates steps from them. The query methods read those same records, so they see state changes
 * as soon as they are made.
 */
#include "game/ui/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/ui/tutorial/TutorialContainer.h"
#include "game/ui/tutorial/TutorialFactory.h"
#include "game/ui/tutorial/TutorialProviderFactory.h"

#include <algorithm>

::TutorialManager* SystemLocator::TutorialManager() {
    return Resolve(ManagerEnums::TutorialManager, _tutorialManager);
}

std::unique_ptr<IManager> TutorialManager::CreateSelf() const {
    return std::make_unique<TutorialManager>();
}

void TutorialManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    // Returns at the first wait; the rest of the work finishes later and is reported only through
    // onReady.
    InitializeAsync(gameInstaller, std::move(onReady)).Forget();
}

// The installer is held by reference across the wait, so it must outlive it.
engine::Task<void> TutorialManager::InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady) {
    co_await WaitForManager(ManagerEnums::LevelManager);
    _tutorialProvider = TutorialProviderFactory::Create(gameInstaller.Customizer.TutorialProvider);
    if (!_tutorialProvider) {
        LogMissingProvider(ManagerEnums::TutorialManager, gameInstaller.Customizer.TutorialProvider);
        // Without a provider nothing is loaded and onReady is not called.
        co_return;
    }
    Load();
    _tutorialProvider->Initialize(std::move(onReady));
}

void TutorialManager::Load() {
    if (_isLoaded) {
        return;
    }
    // Set before the work below, because LoadTutorials calls Load again and would otherwise
    // recurse without end.
    _isLoaded = true;
    auto* container = engine::Resources::Load<TutorialContainer>("TutorialContainer");
    // Points at the asset's own list or, when the asset is missing, at the empty member list, so
    // the pointer is never null.
    _tutorials = container ? &container->tutorials : &_ownTutorials;
    engine::Log::Info("Loaded Tutorial");
    _tutorialStates = GameInstaller::Instance()->SystemLocator().DataManager()->GetData<TutorialDataMap>(
        GameDataType::TutorialData);
    // Must come before LoadTutorials: a step is set up according to its record's state, which
    // until here is the asset's value.
    SetStates();
    LoadTutorials();
}

// Records of the same type share one saved state. Two FirstTouch records without an entry both
// become Waiting, but the warned list lets only the first log it.
void TutorialManager::SetStates() {
    std::vector<TutorialType> warned;
    for (Tutorial& tutorial : *_tutorials) {
        auto it = _tutorialStates->find(tutorial.type);
        if (it != _tutorialStates->end()) {
            tutorial.state = it->second;
            continue;
        }
        // An older or damaged save lacks the entry: the step simply has not run yet.
        tutorial.state = TutorialState::Waiting;
        if (std::find(warned.begin(), warned.end(), tutorial.type) == warned.end()) {
            warned.push_back(tutorial.type);
            engine::Log::Warning("No saved tutorial state for " + TutorialTypeName(tutorial.type) +
                                 "; it starts as Waiting");
        }
    }
}

void TutorialManager::LoadTutorials() {
    Load();
    for (Tutorial& tutorial : *_tutorials) {
        if (std::unique_ptr<BaseTutorial> step = TutorialFactory::Create(tutorial)) {
            _steps.push_back(std::move(step));
        }
    }
}

const Tutorial* TutorialManager::Find(TutorialType type) const {
    for (const Tutorial& tutorial : *_tutorials) {
        if (tutorial.type == type) {
            return &tutorial;
        }
    }
    return nullptr;
}

// Looks at the first record only. If two records share a type, the first Completed and the second
// Ongoing, this returns Completed while IsTutorialPlaying returns true.
TutorialState TutorialManager::GetTutorialState(TutorialType type) const {
    const Tutorial* tutorial = Find(type);
    return tutorial ? tutorial->state : TutorialState::Completed;
}

bool TutorialManager::IsAnyPreventScrolling() const {
    return std::any_of(_tutorials->begin(), _tutorials->end(), [](const Tutorial& t) {
        return t.state == TutorialState::Ongoing && t.isPreventScrolling;
    });
}

const Tutorial* TutorialManager::GetActiveTutorial() const {
    for (const Tutorial& tutorial : *_tutorials) {
        if (tutorial.state == TutorialState::Ongoing) {
            return &tutorial;
        }
    }
    return nullptr;
}

bool TutorialManager::IsTutorialPlaying(TutorialType type) const {
    return std::any_of(_tutorials->begin(), _tutorials->end(), [type](const Tutorial& t) {
        return t.type == type && t.state == TutorialState::Ongoing;
    });
}

// Needs an actual Completed record, so a type without records gives false here although
// GetTutorialState reports Completed for it.
bool TutorialManager::IsTutorialCompleted(TutorialType type) const {
    return std::any_of(_tutorials->begin(), _tutorials->end(), [type](const Tutorial& t) {
        return t.type == type && t.state == TutorialState::Completed;
    });
}

std::int32_t TutorialManager::GetTutorialId(TutorialType type) const {
    const Tutorial* tutorial = Find(type);
    return tutorial ? tutorial->tutorialData.id : -1;
}
