#pragma once
// The guided tutorial (ManagerEnums::TutorialManager). Initialize waits for the level
// manager (so the data manager is there too), loads the "TutorialContainer" records once,
// gives each record its saved state from GameDataType::TutorialData, and makes one step per
// record of a type that has one (TutorialFactory); steps of active, Waiting records listen
// on their tracking keys. Ready when its provider reports so, after loading. A missing
// asset leaves no records (every state then reads Completed); a record whose type has no
// saved state reads Waiting, with one warning. The records are the asset's own, changed in
// memory as the steps run; the manager owns the steps for the run.
#include "engine/tasks/Task.h"
#include "game/framework/data/GameData.h"
#include "game/framework/installer/IManager.h"
#include "game/ui/tutorial/BaseTutorial.h"
#include "game/ui/tutorial/ITutorialProvider.h"
#include "game/ui/tutorial/Tutorial.h"

#include <cstdint>
#include <memory>
#include <vector>

class TutorialManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _tutorialProvider != nullptr; }

    // The first record of the type; Completed when there is none.
    TutorialState GetTutorialState(TutorialType type) const;
    bool IsAnyPreventScrolling() const;
    // The first Ongoing record, or null.
    const Tutorial* GetActiveTutorial() const;
    bool IsTutorialPlaying(TutorialType type) const;
    bool IsTutorialCompleted(TutorialType type) const;
    // tutorialData.id of the first record of the type, or -1.
    std::int32_t GetTutorialId(TutorialType type) const;

    const std::vector<Tutorial>& Tutorials() const { return *_tutorials; }

  private:
    engine::Task<void> InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady);
    void Load();
    void SetStates();
    void LoadTutorials();
    const Tutorial* Find(TutorialType type) const;

    std::unique_ptr<ITutorialProvider> _tutorialProvider;
    std::vector<Tutorial> _ownTutorials;
    std::vector<Tutorial>* _tutorials = &_ownTutorials;
    bool _isLoaded = false;
    TutorialDataMap _ownStates;
    TutorialDataMap* _tutorialStates = &_ownStates;
    std::vector<std::unique_ptr<BaseTutorial>> _steps;
};
