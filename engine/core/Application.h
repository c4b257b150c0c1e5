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
// The newest Application is Current(); engine services reach it from there.
#include "engine/backend/Backend.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

enum class FramePhase { Input, Tweens, Render };

class Application {
  public:
    // Uses the given clock (kept by the caller), or a real clock when null.
    explicit Application(Clock* clock = nullptr);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application* Current() { return s_current; }

    void Tick(float dt);

    Scene& scene() { return _scene; }
    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    TaskScheduler& tasks() { return _tasks; }
    RoutineScheduler& routines() { return _routines; }
    Clock& clock() { return *_clock; }

    // Hooks run in their phase in the order added. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    // One instance of T per application, made on first use and destroyed with it
    // (in reverse order of creation, before the scene).
    template <typename T> T& Get() {
        for (auto& s : _services) {
            if (s.type == std::type_index(typeid(T))) {
                return *static_cast<T*>(s.ptr.get());
            }
        }
        auto owned = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T& ref = *static_cast<T*>(owned.get());
        _services.push_back({std::type_index(typeid(T)), std::move(owned)});
        return ref;
    }

    // The backend is kept by the caller; without one the screen is 540 x 960.
    void SetBackend(Backend* backend);
    Backend* backend() const { return _backend; }
    Vector2 ScreenSize() const;

    bool QuitRequested() const { return _quit; }
    void Quit() { _quit = true; }

  private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    struct Service {
        std::type_index type;
        std::shared_ptr<void> ptr;
    };
    void RunHooks(FramePhase phase);
    void DropRemovedHooks();

    std::unique_ptr<Clock> _ownedClock;
    Clock* _clock;
    TimeState _time;
    Scene _scene;
    TaskScheduler _tasks;
    RoutineScheduler _routines;
    // Owned one by one, so a running hook stays put when another one is added.
    std::vector<std::unique_ptr<Hook>> _hooks;
    // Removal while hooks run only marks them; they leave the list when the outermost run ends.
    int _runningHooks = 0;
    bool _hooksRemoved = false;
    std::vector<Service> _services;
    int _nextHookId = 0;
    Backend* _backend = nullptr;
    bool _quit = false;
    Application* _previous = nullptr;
    static Application* s_current;
};

} // namespace engine
