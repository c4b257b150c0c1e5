/*
 * Brings the managers up in two stages and serves lookups of those that are ready. Awake starts
 * the StartUp task, which creates the event manager alone and waits for it before
 * InitializeManagers goes through the configured list. A listed manager reports back through a
 * callback that takes its value off the pending list and enters it in the registry.
 * AllManagersReady waits for the pending list to empty, then raises the game-ready event through
 * the event manager.
 */
#include "game/framework/installer/GameInstaller.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/ManagerFactory.h"
#include "game/framework/utilities/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <string>

GameInstaller* GameInstaller::s_instance = nullptr;

// The locator's lookups go to the registry of the running installer.
IManager* SystemLocator::Lookup(ManagerEnums key) {
    // A caller gets KeyNotFoundException both when no installer exists and when the manager has
    // not reported ready, since At throws it for an unregistered key.
    GameInstaller* installer = GameInstaller::Instance();
    if (!installer) {
        throw KeyNotFoundException(ManagerEnumsName(key));
    }
    return installer->ManagerDictionary.At(key);
}

GameInstaller::GameInstaller(GameInstallerConfig config)
    : Managers(std::move(config.Managers)), Customizer(config.Customizer), Givers(std::move(config.Givers)),
      Payers(std::move(config.Payers)), Requirements(std::move(config.Requirements)),
      _systemLocator(std::make_unique<::SystemLocator>()) {}

GameInstaller::~GameInstaller() {
    // Another installer's Awake may have replaced the pointer since; that one must stay reachable.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void GameInstaller::Awake() {
    // Lookups go through this pointer, so it is set before any manager is made.
    s_instance = this;
    gameObject().SetSurviveSceneChange(true);
    StartUp().Forget();
}

engine::Task<void> GameInstaller::StartUp() {
    std::unique_ptr<IManager> created = ManagerFactory::Create(ManagerEnums::EventManager);
    if (!created) {
        engine::Log::Error("No manager prototype for EventManager (1); start-up cannot complete");
        co_return;
    }
    IManager* eventManager = created.get();
    // Moving the owner into the list leaves the object at its address, so the raw pointer held by
    // the callback and the wait stays valid.
    _managers.push_back(std::move(created));
    eventManager->Initialize(
        *this, [this, eventManager] { ManagerDictionary.Add(ManagerEnums::EventManager, eventManager); });

    co_await engine::WaitUntil([eventManager] { return eventManager->IsReady(); });

    InitializeManagers();
}

void GameInstaller::InitializeManagers() {
    for (size_t i = 0; i < Managers.size(); ++i) {
        ManagerEnums value = Managers[i];
        std::string label =
            ManagerEnumsName(value) + " (" + std::to_string(static_cast<std::int32_t>(value)) + ")";
        // Either would make the registry refuse a second entry under the same key, which
        // ends the pass here and holds start-up for ever; say so instead of failing silently.
        if (value == ManagerEnums::EventManager) {
            engine::Log::Error("Managers must not list " + label +
                               ", which start-up creates itself; start-up stops here");
            return;
        }
        // Searches only the entries before i: with DataManager, LevelManager, DataManager, i = 2
        // finds index 0 and stops, after the first two were already started.
        if (std::find(Managers.begin(), Managers.begin() + static_cast<std::ptrdiff_t>(i), value) !=
            Managers.begin() + static_cast<std::ptrdiff_t>(i)) {
            engine::Log::Error("Managers lists " + label + " more than once; start-up stops here");
            return;
        }

        std::unique_ptr<IManager> created = ManagerFactory::Create(value);
        // Must precede Initialize, which may report ready before it returns; added later, the
        // value would never be erased and the wait would not end. A value without a prototype
        // stays listed, which holds the wait.
        _initializingManagers.push_back(value);
        if (!created) {
            engine::Log::Error("No manager prototype for " + label + "; start-up will not complete");
            continue;
        }
        IManager* manager = created.get();
        _managers.push_back(std::move(created));
        // The loop does not wait for readiness, so a manager cannot count on earlier ones in the
        // list being registered yet.
        manager->Initialize(*this, [this, value, manager] { OnManagerReady(value, manager); });
    }
    engine::Application::Current()->routines().Start(AllManagersReady(), this);
}

void GameInstaller::OnManagerReady(ManagerEnums value, IManager* manager) {
    auto it = std::find(_initializingManagers.begin(), _initializingManagers.end(), value);
    if (it != _initializingManagers.end()) {
        _initializingManagers.erase(it);
    }
    // A second report from the same manager finds nothing to erase and makes Add throw
    // DuplicateKeyException.
    ManagerDictionary.Add(value, manager);
}

engine::Routine GameInstaller::AllManagersReady() {
    co_yield engine::yield::Until([this] { return _initializingManagers.empty(); });

    std::string text = "All Managers are ready!\nInitialized Managers:\n\t";
    bool first = true;
    for (const auto& entry : ManagerDictionary) {
        if (!first) {
            text += "\n\t";
        }
        text += ManagerEnumsName(entry.first);
        first = false;
    }
    engine::Log::Info(text);
    SystemLocator().EventManager()->Trigger(Events::OnGameReadyToStart{});
}
