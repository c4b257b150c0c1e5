#include "engine/ui/WorldInputBlocker.h"

#include "engine/core/Application.h"
#include "engine/ui/UISystem.h"

namespace engine {

void WorldInputBlocker::OnEnable() {
    UISystem::Get().AddWorldBlocker(this);
}

void WorldInputBlocker::OnDisable() {
    if (Application::Current()) {
        UISystem::Get().RemoveWorldBlocker(this);
    }
}

} // namespace engine
