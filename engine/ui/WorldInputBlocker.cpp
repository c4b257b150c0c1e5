/*
 * Holds a world block in the UI system from enable to disable, keyed by this component's address.
 */
#include "engine/ui/WorldInputBlocker.h"

#include "engine/core/AppServices.h"
#include "engine/ui/UISystem.h"

namespace engine {

void WorldInputBlocker::OnEnable() {
    UISystem::Get().AddWorldBlocker(this);
}

void WorldInputBlocker::OnDisable() {
    // Get() throws without a current application, so disabling after it is gone skips the removal.
    if (AppServices::Current()) {
        UISystem::Get().RemoveWorldBlocker(this);
    }
}

} // namespace engine
