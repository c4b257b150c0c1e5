#pragma once
// Frame time of the current Application. Scaled values follow timeScale; fixed steps
// are 0.02 s of scaled time.

namespace engine {

class AppServices;

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    float timeScale = 1.0f;
    int frameCount = 0;
};

class Time {
  public:
    static constexpr float fixedDeltaTime = 0.02f;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    // The frame time kept by the services' Application; null without one.
    static TimeState* StateOf(AppServices* services);
};

} // namespace engine
