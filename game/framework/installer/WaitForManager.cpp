/*
 * Polls the installer's registry for one manager from inside a coroutine, and keeps polling after
 * it has reported a manager that is not listed.
 */
#include "game/framework/installer/WaitForManager.h"

#include "engine/core/Log.h"
#include "game/framework/installer/GameInstaller.h"

#include <algorithm>

engine::Task<void> WaitForManager(ManagerEnums manager, std::string waiter) {
    bool reported = false;
    // waiter and reported can be captured by reference because both live in the coroutine frame,
    // which lasts as long as the wait.
    co_await engine::WaitUntil([manager, &waiter, &reported] {
        GameInstaller* installer = GameInstaller::Instance();
        // An installer that does not exist yet counts as not ready, so a wait may begin before it.
        if (!installer) {
            return false;
        }
        if (installer->ManagerDictionary.ContainsKey(manager)) {
            return true;
        }
        // Start-up creates the event manager itself; every other one must be listed.
        const auto& listed = installer->Managers;
        if (!reported && manager != ManagerEnums::EventManager &&
            std::find(listed.begin(), listed.end(), manager) == listed.end()) {
            reported = true;
            engine::Log::Error(waiter + " waits for " + ManagerEnumsName(manager) +
                               ", which the installer configuration's Managers do not list; start-up "
                               "will not complete");
        }
        return false;
    });
}
