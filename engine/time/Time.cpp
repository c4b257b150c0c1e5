/*
 * Serves frame time by looking up the current Application's TimeState afresh on each call, with a
 * constant default standing in when there is none, so reads then give zero times and a scale of 1.
 */
#include "engine/time/Time.h"

#include "engine/core/AppServices.h"

namespace engine {

namespace {
const TimeState& state() {
    static const TimeState none;
    const TimeState* current = Time::StateOf(AppServices::Current());
    return current ? *current : none;
}
} // namespace

float Time::deltaTime() {
    return state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::time() {
    // Summed in double and narrowed only here, so float rounding does not build up in the total.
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
// Does nothing without a TimeState. A negative scale is stored as 0, so -0.5 pauses.
void Time::SetTimeScale(float scale) {
    if (TimeState* current = StateOf(AppServices::Current())) {
        current->timeScale = scale < 0.0f ? 0.0f : scale;
    }
}

TimeState* Time::StateOf(AppServices* services) {
    return services ? services->Find<TimeState>() : nullptr;
}

} // namespace engine
