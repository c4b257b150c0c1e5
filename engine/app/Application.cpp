#include "engine/app/Application.h"

namespace engine {

Application* Application::s_current = nullptr;

Application::Application(Clock* clock) : _clock(clock) {
    if (!_clock) {
        _ownedClock = std::make_unique<RealClock>();
        _clock = _ownedClock.get();
    }
    _tasks.SetClock(_clock);
    _services.Provide<TimeState>(&_time);
    _services.Provide<ScreenSource>(this);
    _previous = s_current;
    MakeCurrent();
    _scene.MakeActive();
}

Application::~Application() {
    _services.Clear();
    _routines.Clear();
    _tasks.Clear();
    if (s_current == this) {
        s_current = _previous;
        AppServices::SetCurrent(_previous ? &_previous->_services : nullptr);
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

void Application::MakeCurrent() {
    s_current = this;
    AppServices::SetCurrent(&_services);
    TaskScheduler::SetCurrent(&_tasks);
}

void Application::Tick(float dt) {
    MakeCurrent();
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
    _time.fixedAccumulator += _time.deltaTime;
    // A small tolerance so that 0.02 s frames give exactly one step each.
    while (_time.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime) {
        _time.fixedAccumulator -= Time::fixedDeltaTime;
        _time.fixedTime += Time::fixedDeltaTime;
        _routines.FixedStep();
    }

    _services.RunHooks(FramePhase::Input);
    _scene.UpdateComponents();
    _tasks.Run(_time.frameCount, _time.deltaTime);
    _routines.Step(_time.frameCount, _time.time);
    _services.RunHooks(FramePhase::Tweens);
    _services.RunHooks(FramePhase::Render);
}

} // namespace engine
