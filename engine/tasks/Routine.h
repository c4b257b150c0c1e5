#pragma once
// Routines: generator coroutines stepped once per frame. Each step ends the routine or
// yields what it waits for:
//   co_yield nullptr / yield::NextFrame()   the next frame's routine phase;
//   co_yield yield::Until(condition)         tested once per frame, from the next frame;
//   co_yield yield::FixedUpdate()            the next fixed step;
//   co_yield yield::Seconds(s)               s seconds of scaled time, at least one frame;
//   co_yield yield::Routine(handle)          the end of another routine.
// RoutineScheduler::Start runs the first step inside the call. A stopped routine takes
// no further step.
#include "engine/core/Log.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class RoutineScheduler;
struct RoutineRecord;

// Refers to a started routine; copies refer to the same one.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    bool valid() const { return _record != nullptr; }
    bool operator==(const RoutineHandle& o) const { return _record == o._record; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<RoutineRecord> r) : _record(std::move(r)) {}
    std::shared_ptr<RoutineRecord> _record;
};

struct RoutineWait {
    enum class Kind { NextFrame, Condition, FixedStep, Seconds, Routine };
    Kind kind = Kind::NextFrame;
    std::function<bool()> condition;
    float seconds = 0.0f;
    RoutineHandle other;
};

namespace yield {
inline RoutineWait NextFrame() { return {}; }
inline RoutineWait Until(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = std::move(condition);
    return w;
}
inline RoutineWait While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}
inline RoutineWait FixedUpdate() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::FixedStep;
    return w;
}
inline RoutineWait Seconds(float s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.seconds = s;
    return w;
}
inline RoutineWait Routine(RoutineHandle h) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    w.other = std::move(h);
    return w;
}
} // namespace yield

// A routine not yet started. Move-only; starting it hands it to the scheduler.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(RoutineWait w) {
            wait = std::move(w);
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) {
            wait = RoutineWait{};
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})), _kind(std::move(o._kind)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) {
                _h.destroy();
            }
            _h = std::exchange(o._h, {});
            _kind = std::move(o._kind);
        }
        return *this;
    }
    ~Routine() {
        if (_h) {
            _h.destroy();
        }
    }

    explicit operator bool() const { return static_cast<bool>(_h); }
    // A name for the kind of routine (what produced it); used to build keys.
    const std::string& kind() const { return _kind; }
    Routine&& WithKind(std::string kind) && {
        _kind = std::move(kind);
        return std::move(*this);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
    std::coroutine_handle<promise_type> _h;
    std::string _kind;
};

struct RoutineRecord {
    std::coroutine_handle<Routine::promise_type> h;
    const void* owner = nullptr;
    int waitFrame = 0;
    double waitUntilTime = 0.0;
    bool done = false;
    bool running = false;
    long long waitFixedStep = 0;
    ~RoutineRecord() {
        if (h) {
            h.destroy();
        }
    }
};

inline bool RoutineHandle::IsRunning() const { return _record && !_record->done; }

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { Clear(); }

    // Runs the first step now. owner is any tag for StopAll. An empty routine gives an
    // invalid handle.
    RoutineHandle Start(Routine routine, const void* owner = nullptr);
    void Stop(const RoutineHandle& handle);
    void StopAll(const void* owner);
    size_t RunningCount() const;

    // Phase 5 of the frame.
    void Step(int frame, double time);
    // Once per fixed step, in phase 1.
    void FixedStep();
    void Clear();

private:
    void Resume(RoutineRecord& r);
    // Records how the routine waits after a step.
    void Arm(RoutineRecord& r);

    std::vector<std::shared_ptr<RoutineRecord>> _running;
    int _frame = 0;
    double _time = 0.0;
    long long _fixedSteps = 0;
};

} // namespace engine
