#pragma once
// Completes once the manager is in GameInstaller::Instance()'s registry. The condition is
// tested once per frame in the task phase, first in the next frame, never within this call.
// No time-out: if the manager never registers, the awaiting code never continues. When the
// installer's Managers do not list the awaited manager, that is logged once as an error naming
// the waiter (e.g. "SettingManager"), since start-up then never completes.
#include "engine/tasks/Task.h"
#include "game/framework/installer/ManagerEnums.h"

#include <string>

engine::Task<void> WaitForManager(ManagerEnums manager, std::string waiter = "A component");
