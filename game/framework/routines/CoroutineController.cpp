/*
 * Keeps a table of running routines by text key and runs them on the Application's scheduler.
 * Starts meet in StartMyCoroutine, which registers the key with a fresh id, hands the routine over
 * with a callback to Finish, and then stores the handle. A key leaves the table through Finish or
 * StopCoroutine; both erase it before raising routineFinished, so a listener may start the same
 * key again. The DoAfter calls wrap their callbacks in small routines that take the same path.
 */
#include "game/framework/routines/CoroutineController.h"

#include "engine/app/Application.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/framework/installer/GameInstaller.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>

using engine::Routine;
using engine::RoutineHandle;

namespace {
struct Registration {
    // Tells a registration from a later one under the same key.
    unsigned long long id = 0;
    // Still a default handle while the first step runs, because the scheduler's Start has not
    // returned yet.
    RoutineHandle routine;
};

struct ControllerState {
    std::map<std::string, Registration> routines;
    unsigned long long nextId = 0;
    engine::Event<std::string> routineFinished;
};

ControllerState& controller() {
    return engine::AppState<ControllerState>();
}

std::mt19937& keyRandom() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

// The one place that knows where routines run.
engine::RoutineScheduler& Scheduler() {
    engine::Application* app = engine::Application::Current();
    if (!app) {
        throw std::logic_error("CoroutineController needs a running Application");
    }
    return app->routines();
}

const void* Host() {
    GameInstaller* host = GameInstaller::Instance();
    if (!host) {
        throw std::logic_error("CoroutineController has no host: GameInstaller::Instance() is not set");
    }
    return host;
}

// Frees the key when it still belongs to registration id, then tells the listeners.
void Finish(const std::string& key, unsigned long long id) {
    ControllerState& s = controller();
    auto it = s.routines.find(key);
    // If key "A" was stopped under id 1 and started again under id 2, a late Finish("A", 1) must
    // not free the newer registration.
    if (it == s.routines.end() || it->second.id != id) {
        return;
    }
    s.routines.erase(it);
    s.routineFinished.Raise(key);
}
} // namespace

void CoroutineController::StartCoroutine(const std::string& key, Routine routine) {
    StartMyCoroutine(key, std::move(routine));
}

void CoroutineController::StartCoroutine(Routine routine) {
    // The key is made before the move, while routine still holds the coroutine it is derived from.
    std::string key = GenerateKey(routine);
    StartMyCoroutine(key, std::move(routine));
}

bool CoroutineController::IsCoroutineRunning(const std::string& key) {
    return controller().routines.contains(key);
}

bool CoroutineController::IsCoroutineRunning(const Routine& routine) {
    return IsCoroutineRunning(GenerateKey(routine));
}

void CoroutineController::StopCoroutine(const std::string& key) {
    ControllerState& s = controller();
    auto it = s.routines.find(key);
    if (it == s.routines.end()) {
        return;
    }
    // When a routine stops its own key in its first step, this handle is still the default one;
    // StartMyCoroutine then finds the registration gone and stops the real routine.
    Scheduler().Stop(it->second.routine);
    s.routines.erase(it);
    s.routineFinished.Raise(key);
}

void CoroutineController::ToggleRoutine(bool state, const std::string& routineKey, Routine routine) {
    bool running = IsCoroutineRunning(routineKey);
    // When state already matches, nothing happens and the routine passed in is dropped unstarted.
    if (state && !running) {
        StartCoroutine(routineKey, std::move(routine));
    } else if (!state && running) {
        StopCoroutine(routineKey);
    }
}

void CoroutineController::DoAfterGivenTime(float time, Callback onComplete, std::string key) {
    // The random suffix lets many unnamed timers run together; under one fixed key the second
    // start would be refused.
    if (key.empty()) {
        key = "TimeRoutine" + GenerateRandomKey(20, false);
    }
    StartCoroutine(key, TimeRoutine(time, std::move(onComplete)));
}

void CoroutineController::DoAfterFixedUpdate(Callback onComplete, std::string key) {
    if (key.empty()) {
        key = "FixedUpdateRoutine" + GenerateRandomKey(20, false);
    }
    StartCoroutine(key, FixedUpdateRoutine(std::move(onComplete)));
}

void CoroutineController::DoAfterCondition(std::function<bool()> condition, Callback onComplete,
                                           std::string key) {
    if (key.empty()) {
        key = "ConditionRoutine_" + GenerateRandomKey(20, false);
    }
    StartCoroutine(key, ConditionRoutine(std::move(condition), std::move(onComplete)));
}

std::string CoroutineController::GenerateRandomKey(int size, bool lowerCase) {
    if (size < 1) {
        return {};
    }
    // Both bounds are inclusive, so 'A' and 'Z' can each be drawn.
    std::uniform_int_distribution<int> letter(lowerCase ? 'a' : 'A', lowerCase ? 'z' : 'Z');
    std::string key(static_cast<size_t>(size), ' ');
    for (char& c : key) {
        c = static_cast<char>(letter(keyRandom()));
    }
    return key;
}

std::string CoroutineController::GenerateKey(const Routine& routine) {
    engine::RoutineOrigin origin = routine.origin();
    return origin.declaringType + origin.kind;
}

std::vector<std::string> CoroutineController::RoutineKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, registration] : controller().routines) {
        keys.push_back(key);
    }
    return keys;
}

engine::Event<std::string>& CoroutineController::RoutineFinished() {
    return controller().routineFinished;
}

void CoroutineController::StartMyCoroutine(const std::string& key, Routine routine) {
    // Both lookups can throw, so they come before the key is registered; a failure after that
    // would leave the key taken with no routine to free it.
    const void* host = Host();
    engine::RoutineScheduler& scheduler = Scheduler();
    ControllerState& s = controller();
    if (s.routines.contains(key)) {
        engine::Log::Error("There is a routine running with key " + key + "!");
        return;
    }
    // Incremented before use, so ids begin at 1 and never equal the 0 of a fresh Registration.
    unsigned long long id = ++s.nextId;
    s.routines[key].id = id;
    // The first step runs here and may end the routine, stop the key, or stop it and
    // register it anew. The key is freed right after the last step, in whatever phase of
    // the frame the routine ends (a fixed step ends before that frame's updates).
    RoutineHandle handle = scheduler.Start(std::move(routine), host, [key, id] { Finish(key, id); });
    // Looked up again because the first step may have changed the table. A missing key or another
    // id means this start no longer owns the key, so its routine is stopped and a newer
    // registration is left alone.
    auto it = s.routines.find(key);
    if (it == s.routines.end() || it->second.id != id) {
        scheduler.Stop(handle);
        return;
    }
    if (!handle.IsRunning()) {
        // An empty routine never runs, so nothing else would free its key.
        Finish(key, id);
        return;
    }
    it->second.routine = handle;
}

Routine CoroutineController::TimeRoutine(float timer, Callback onComplete) {
    // The frame time is taken off before each yield. With 0.05 seconds and frames of 0.02, the
    // timer goes 0.03, 0.01, -0.01 and the callback comes in the third frame after the start.
    while (timer > 0.0f) {
        timer -= engine::Time::deltaTime();
        co_yield nullptr;
    }
    if (onComplete) {
        onComplete();
    }
}

Routine CoroutineController::FixedUpdateRoutine(Callback onComplete) {
    co_yield engine::yield::FixedUpdate();
    if (onComplete) {
        onComplete();
    }
}

Routine CoroutineController::ConditionRoutine(std::function<bool()> condition, Callback onComplete) {
    co_yield engine::yield::Until(std::move(condition));
    if (onComplete) {
        onComplete();
    }
}
