/*
 * Forwards to CoroutineController for the keys and to GameInstaller for the host, holding no state
 * of its own.
 */
#include "game/framework/routines/CoroutineWorker.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/routines/CoroutineController.h"

std::vector<std::string> CoroutineWorker::RunningRoutines() const {
    return CoroutineController::RoutineKeys();
}

GameInstaller* CoroutineWorker::Instance() {
    return GameInstaller::Instance();
}
