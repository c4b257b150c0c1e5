#pragma once
// A view of the keyed routines and of their host.
#include <string>
#include <vector>

class GameInstaller;

class CoroutineWorker {
  public:
    std::vector<std::string> RunningRoutines() const;
    static GameInstaller* Instance();
};
