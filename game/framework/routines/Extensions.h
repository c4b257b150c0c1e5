#pragma once
// Start shortcuts and completion callbacks for keyed routines (CoroutineController).
#include "engine/core/Delegate.h"
#include "engine/tasks/Routine.h"

#include <string>

class Extensions {
  public:
    using Callback = engine::Delegate<void()>;

    // Throw std::invalid_argument for an empty routine.
    static void StartCoroutine(engine::Routine routine, const std::string& key);
    static void StartCoroutine(engine::Routine routine);

    // Calls onComplete (when given) once, at the first end or stop of key.
    static void OnRoutineWithKeyCompleted(const std::string& key, Callback onComplete);
    // The same for the key a key-less start of this routine is registered under.
    static void OnComplete(const engine::Routine& routine, Callback onComplete);

    // A fresh random 128-bit identifier in Base64 without '=' and '+' (at most 22
    // characters; may hold '/').
    static std::string GenerateUniqueString();
};
