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
    _scene.MakeActive();
}

Application::~Application() {
    while (!_services.empty()) {
        _services.pop_back();
    }
    _routines.Clear();
    _tasks.Clear();
    if (s_current == this) {
        s_current = _previous;
    }
}

void Application::SetBackend(Backend* backend) {
    _backend = backend;
    if (_backend) {
        _backend->Attach(*this);
    }
}

Vector2 Application::ScreenSize() const { return _backend ? _backend->ScreenSize() : Vector2{540, 960}; }

int Application::AddHook(FramePhase phase, std::function<void()> fn) {
    int id = ++_nextHookId;
    _hooks.push_back(std::make_shared<Hook>(Hook{id, phase, std::move(fn)}));
    return id;
}

void Application::RemoveHook(int id) {
    std::erase_if(_hooks, [id](const std::shared_ptr<Hook>& h) {
        if (h->id != id) {
            return false;
        }
        h->removed = true;
        return true;
    });
}

void Application::RunHooks(FramePhase phase) {
    // A hook may add or remove hooks: run those present when the phase began, unless removed since.
    std::vector<std::shared_ptr<Hook>> due;
    for (const auto& h : _hooks) {
        if (h->phase == phase) {
            due.push_back(h);
        }
    }
    for (const auto& h : due) {
        if (!h->removed) {
            h->fn();
        }
    }
}

void Application::Tick(float dt) {
    s_current = this;
    _scene.MakeActive();
    if (dt < 0.0f) {
        dt = 0.0f;
    }
    _time.frameCount += 1;
    _time.unscaledDeltaTime = dt;
    _time.deltaTime = dt * _time.timeScale;
    _time.unscaledTime += dt;
    _time.time += _time.deltaTime;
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
