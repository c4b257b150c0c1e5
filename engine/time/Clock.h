#pragma once
// The only way engine code reads wall-clock time, so tests can replace it.
#include <chrono>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start.
    virtual double NowMs() const = 0;
};

class RealClock final : public Clock {
  public:
    double NowMs() const override {
        auto d = std::chrono::steady_clock::now() - _start;
        return std::chrono::duration<double, std::milli>(d).count();
    }

  private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
  public:
    double NowMs() const override { return _now; }
    void Advance(double ms) { _now += ms; }
    void Set(double ms) { _now = ms; }

  private:
    double _now = 0.0;
};

} // namespace engine
