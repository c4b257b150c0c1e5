#include "engine/app/Application.h"

#include <vector>

namespace engine {

Application* Application::s_current = nullptr;

namespace {
// Applications alive now, oldest first: when the current one goes, the newest that is left
// becomes current, so nothing ever points at an Application that is gone (tests make many,
// and not always in nested order).
std::vector<Application*>& Live() {
    static std::vector<Application*> live;
    return live;
}
} // namespace

Application::Application(Clock* clock) : _clock(clock) {
    if (!_clock) {
        _ownedClock = std::make_unique<RealClock>();
        _clock = _ownedClock.get();
    }
    _tasks.SetClock(_clock);
    _services.Provide<TimeState>(&_time);
    _services.Provide<ScreenSource>(this);
    Live().push_back(this);
    MakeCurrent();
    _scene.MakeActive();
}

Application::~Application() {
    _services.Clear();
    _routines.Clear();
    _tasks.Clear();
    std::erase(Live(), this);
    // Another Application made current by its own Tick stays current.
    if (s_current == this) {
        RestoreCurrent();
    }
}

void Application::RestoreCurrent() {
    Application* next = Live().empty() ? nullptr : Live().back();
    s_current = next;
    AppServices::SetCurrent(next ? &next->_services : nullptr);
    TaskScheduler::SetCurrent(next ? &next->_tasks : nullptr);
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
