#pragma once
// Routines registered under a text key while they run, hosted on GameInstaller::Instance()
// (starting one before it exists throws std::logic_error). A key is registered from inside
// the start call (before the routine's first step, which runs in the call) until the end of
// the routine's last step (in whatever phase of the frame it runs) or a stop; then it is
// freed and RoutineFinished raised with it.
// A taken key refuses the start with an error line and drops the new routine. A routine
// that fails is ended by the scheduler and its key freed the same way.
// Main thread only; the table belongs to the current Application.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/tasks/Routine.h"

#include <functional>
#include <string>
#include <vector>

class CoroutineController {
  public:
    using Callback = engine::Delegate<void()>;

    static void StartCoroutine(const std::string& key, engine::Routine routine);
    // Under GenerateKey(routine): every routine made by one function shares its key.
    static void StartCoroutine(engine::Routine routine);
    static bool IsCoroutineRunning(const std::string& key);
    static bool IsCoroutineRunning(const engine::Routine& routine);
    // Nothing happens for a key that is not registered.
    static void StopCoroutine(const std::string& key);
    // Starts when state is true and the key is free; stops when state is false and it is taken.
    static void ToggleRoutine(bool state, const std::string& routineKey, engine::Routine routine);

    // Calls onComplete once time seconds of frame time have passed, counting the frame time
    // of the calling frame first; a time of 0 or less calls back inside this call.
    static void DoAfterGivenTime(float time, Callback onComplete, std::string key = "");
    static void DoAfterFixedUpdate(Callback onComplete, std::string key = "");
    // The condition is tested once per frame, first in the next frame.
    static void DoAfterCondition(std::function<bool()> condition, Callback onComplete, std::string key = "");

    // size random letters A to Z (a to z when lowerCase); empty when size < 1.
    static std::string GenerateRandomKey(int size = 20, bool lowerCase = false);
    // The key of a key-less start: the class that declares the routine function followed
    // by the function's name ("BasicAudioProviderSoundRecycleRoutine"; the name alone at
    // file scope), or the empty text for an empty routine.
    static std::string GenerateKey(const engine::Routine& routine);

    // A copy of the registered keys.
    static std::vector<std::string> RoutineKeys();
    static engine::Event<std::string>& RoutineFinished();

  private:
    static void StartMyCoroutine(const std::string& key, engine::Routine routine);
    static engine::Routine TimeRoutine(float timer, Callback onComplete);
    static engine::Routine FixedUpdateRoutine(Callback onComplete);
    static engine::Routine ConditionRoutine(std::function<bool()> condition, Callback onComplete);
};
