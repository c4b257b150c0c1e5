#pragma once
// The device's date and time of day, read only through the current Application's source so
// that tests can set it. The default source is the system clock; local-time rules (time zone)
// are applied by whoever shows the instant.
#include <chrono>

namespace engine {

class DateSource {
  public:
    virtual ~DateSource() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemDateSource final : public DateSource {
  public:
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
};

class ManualDateSource final : public DateSource {
  public:
    std::chrono::system_clock::time_point Now() const override { return _now; }
    void Set(std::chrono::system_clock::time_point now) { _now = now; }
    template <typename Rep, typename Period> void Advance(std::chrono::duration<Rep, Period> by) {
        _now += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
    }

  private:
    std::chrono::system_clock::time_point _now{};
};

class LocalTime {
  public:
    static std::chrono::system_clock::time_point Now();
    // The source is kept by the caller and used by the current Application until replaced;
    // null restores the system clock.
    static void SetSource(DateSource* source);
};

} // namespace engine
