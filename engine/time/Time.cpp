#include "engine/time/Time.h"

#include "engine/core/Application.h"

namespace engine {

namespace {
const TimeState& state() {
    static const TimeState none;
    Application* app = Application::Current();
    return app ? app->time() : none;
}
} // namespace

float Time::deltaTime() {
    return state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(state().time);
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(state().fixedTime);
}
int Time::frameCount() {
    return state().frameCount;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    if (Application* app = Application::Current()) {
        app->time().timeScale = scale < 0.0f ? 0.0f : scale;
    }
}

} // namespace engine
