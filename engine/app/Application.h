#pragma once
// One running game: its scene, time, task and routine schedulers, and frame hooks.
// Tick(dt) runs one frame in this order, which the game relies on:
//   1. time advances; due fixed steps run (routines waiting for a fixed step resume);
//   2. Input hooks (backend events, touch layer, UI clicks, keys);
//   3. Update of every live component;
//   4. task continuations (delays, conditions, next-frame yields, expired timers);
//   5. routine steps;
//   6. Tween hooks;
//   7. Render hooks.
// The newest Application is Current(); its AppServices are current with it, and engine
// services below this folder reach their state through those.
#include "engine/app/Backend.h"
#include "engine/core/AppServices.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <functional>
#include <memory>

namespace engine {

class Application : public ScreenSource {
  public:
    // Uses the given clock (kept by the caller), or a real clock when null.
    explicit Application(Clock* clock = nullptr);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    static Application* Current() { return s_current; }

    void Tick(float dt);

    Scene& scene() { return _scene; }
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    TaskScheduler& tasks() { return _tasks; }
    RoutineScheduler& routines() { return _routines; }
    Clock& clock() { return *_clock; }
    AppServices& services() { return _services; }

    // Hooks run in their phase in the order added. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn) {
        return _services.AddHook(phase, std::move(fn));
    }
    void RemoveHook(int id) { _services.RemoveHook(id); }

    // One instance of T per application, made on first use and destroyed with it
    // (in reverse order of creation, before the scene).
    template <typename T> T& Get() { return _services.Get<T>(); }

    // The backend is kept by the caller; without one the screen is 540 x 960.
    void SetBackend(Backend* backend);
    Backend* backend() const { return _backend; }
    Vector2 ScreenSize() const override;

    bool QuitRequested() const { return _quit; }
    void Quit() { _quit = true; }

  private:
    void MakeCurrent();
    void RestoreCurrent();
    std::unique_ptr<Clock> _ownedClock;
    Clock* _clock;
    TimeState _time;
    Scene _scene;
    TaskScheduler _tasks;
    RoutineScheduler _routines;
    // Destroyed before the schedulers and the scene, as its services may use them.
    AppServices _services;
    Backend* _backend = nullptr;
    bool _quit = false;
    static Application* s_current;
};

} // namespace engine
