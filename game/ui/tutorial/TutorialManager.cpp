#include "game/ui/tutorial/TutorialManager.h"

#include "game/framework/installer/SystemLocator.h"

::TutorialManager* SystemLocator::TutorialManager() {
    return Resolve(ManagerEnums::TutorialManager, _tutorialManager);
}

std::unique_ptr<IManager> TutorialManager::CreateSelf() const { return std::make_unique<TutorialManager>(); }

void TutorialManager::Initialize(GameInstaller&, ReadyCallback onReady) {
    _ready = true;
    onReady();
}
