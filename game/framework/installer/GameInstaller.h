#pragma once
// The start-up component; exactly one exists in the running game, and it lives until the
// process ends. Created active with its configuration, it runs start-up at once (Awake):
//   Awake:       Instance is set, the locator made, the event manager created and registered;
//   next frame:  (task phase) once the event manager is ready, every listed manager is created
//                and initialised in list order; each is registered when it reports ready;
//   later:       (routine phase, from the frame after) once none is pending, the all-ready line
//                is logged and Events::OnGameReadyToStart is raised once.
// Components that need a manager wait for it with WaitForManager.
#include "engine/scene/Component.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "game/framework/installer/Customizer.h"
#include "game/framework/installer/GameInstallerConfig.h"
#include "game/framework/installer/IManager.h"
#include "game/framework/installer/ManagerEnums.h"
#include "game/framework/installer/ManagerRegistry.h"
#include "game/framework/installer/SystemLocator.h"

#include <memory>
#include <vector>

class GameInstaller : public engine::Component {
  public:
    explicit GameInstaller(GameInstallerConfig config = {});
    ~GameInstaller() override;

    static GameInstaller* Instance() { return s_instance; }

    ::SystemLocator& SystemLocator() { return *_systemLocator; }

    // The managers to start, in start order. Must not list EventManager nor repeat a value.
    std::vector<ManagerEnums> Managers;
    ::Customizer Customizer;
    // Managers that have reported ready, in the order they did.
    ManagerRegistry ManagerDictionary;
    // Store configuration, read only by the giver, payer and requirement services.
    std::vector<std::shared_ptr<ProductBlockTypeGiverTuple>> Givers;
    std::vector<std::shared_ptr<PriceTypeGiverTuple>> Payers;
    std::vector<std::shared_ptr<RequirementTypeRequirementTuple>> Requirements;

    // Managers started but not yet ready.
    const std::vector<ManagerEnums>& InitializingManagers() const { return _initializingManagers; }

  protected:
    void Awake() override;

  private:
    engine::Task<void> StartUp();
    void InitializeManagers();
    void OnManagerReady(ManagerEnums value, IManager* manager);
    engine::Routine AllManagersReady();

    std::unique_ptr<::SystemLocator> _systemLocator;
    std::vector<ManagerEnums> _initializingManagers;
    std::vector<std::unique_ptr<IManager>> _managers;
    static GameInstaller* s_instance;
};
