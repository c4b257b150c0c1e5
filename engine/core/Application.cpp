/*
 * Starts, ticks and ends one running game. Construction remembers the application that was current
 * and takes its place; destruction hands the place back. Tick first makes its own application
 * current again, then advances time, then steps the scene, tasks and routines between the hook
 * phases. Hooks are only marked when removed, and leave the list once no phase is running.
 */
#include "engine/core/Application.h"

namespace engine {

Application* Application::s_current = nullptr;

Application::Application(Clock* clock) : _clock(clock) {
    if (!_clock) {
        _ownedClock = std::make_unique<RealClock>();
        _clock = _ownedClock.get();
    }
    _tasks.SetClock(_clock);
    _previous = s_current;
    s_current = this;
    TaskScheduler::SetCurrent(&_tasks);
    _scene.MakeActive();
}

Application::~Application() {
    // Popped one at a time because a vector's own clear does not promise an order, and a later
    // service may use an earlier one.
    while (!_services.empty()) {
        _services.pop_back();
    }
    _routines.Clear();
    _tasks.Clear();
    if (s_current == this) {
        s_current = _previous;
        TaskScheduler::SetCurrent(_previous ? &_previous->_tasks : nullptr);
    }
}

void Application::SetBackend(Backend* backend) {
    _backend = backend;
    if (_backend) {
        _backend->Attach(*this);
    }
}

Vector2 Application::ScreenSize() const {
    return _backend ? _backend->ScreenSize() : Vector2{540, 960};
}

int Application::AddHook(FramePhase phase, std::function<void()> fn) {
    // Ids start at 1 and each call takes the next, so removing an old id again does nothing.
    int id = ++_nextHookId;
    _hooks.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(fn)}));
    return id;
}

void Application::RemoveHook(int id) {
    for (auto& h : _hooks) {
        if (h->id == id) {
            h->removed = true;
            _hooksRemoved = true;
        }
    }
    DropRemovedHooks();
}

void Application::DropRemovedHooks() {
    if (_runningHooks == 0 && _hooksRemoved) {
        _hooksRemoved = false;
        std::erase_if(_hooks, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    }
}

void Application::RunHooks(FramePhase phase) {
    // A hook may add or remove hooks: run those present when the phase began, unless removed
    // since. Nothing leaves the list while hooks run, so the first n are those.
    struct Running {
        Application& app;
        explicit Running(Application& a) : app(a) { ++app._runningHooks; }
        // Also runs when a hook throws; a count left above zero would keep removed hooks in the
        // list for good.
        ~Running() {
            --app._runningHooks;
            app.DropRemovedHooks();
        }
    } running(*this);
    const size_t n = _hooks.size();
    for (size_t i = 0; i < n; ++i) {
        Hook& h = *_hooks[i];
        if (h.phase == phase && !h.removed) {
            h.fn();
        }
    }
}

void Application::Tick(float dt) {
    s_current = this;
    TaskScheduler::SetCurrent(&_tasks);
    _scene.MakeActive();
    if (dt < 0.0f) {
        dt = 0.0f;
    }
    _time.frameCount += 1;
    _tasks.SetFrame(_time.frameCount);
    _time.unscaledDeltaTime = dt;
    _time.deltaTime = dt * _time.timeScale;
    _time.unscaledTime += dt;
    _time.time += _time.deltaTime;
    // What is left over stays for later frames: with a fixed step of 0.02 and a scale of 1, a 0.05
    // s frame runs two steps and carries 0.01.
    _time.fixedAccumulator += _time.deltaTime;
    // A small tolerance so that 0.02 s frames give exactly one step each.
    while (_time.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime) {
        _time.fixedAccumulator -= Time::fixedDeltaTime;
        _time.fixedTime += Time::fixedDeltaTime;
        _routines.FixedStep();
    }

    RunHooks(FramePhase::Input);
    _scene.UpdateComponents();
    _tasks.Run(_time.frameCount, _time.deltaTime);
    _routines.Step(_time.frameCount, _time.time);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Render);
}

} // namespace engine
