#pragma once
// Completes once the manager is in GameInstaller::Instance()'s registry. The condition is
// tested once per frame in the task phase, first in the next frame, never within this call.
// No time-out: if the manager never registers, the awaiting code never continues.
#include "engine/tasks/Task.h"
#include "game/framework/installer/ManagerEnums.h"

engine::Task<void> WaitForManager(ManagerEnums manager);
