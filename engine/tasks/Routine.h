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

#include <version>

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif
#include <string>
#include <string_view>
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
inline RoutineWait NextFrame() {
    return {};
}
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

// Where a routine comes from: the innermost scope that declares the routine function
// (its class, or a named namespace; empty at file scope) and the function's own name.
// GCC gives both; a compiler without std::source_location gives the function name alone.
struct RoutineOrigin {
    std::string declaringType;
    std::string kind;
};

// Splits a compiler's function signature ("engine::Routine Foo::Bar(int) const").
RoutineOrigin ParseRoutineOrigin(std::string_view function);

// A routine not yet started. Move-only; starting it hands it to the scheduler.
class Routine {
  public:
    struct promise_type {
        // The leading tag keeps a routine's own arguments from ever matching this constructor.
        struct Tag {};
#if defined(__cpp_lib_source_location)
        explicit promise_type(Tag = {}, std::source_location where = std::source_location::current())
            : function(where.function_name()) {}
#else
        explicit promise_type(Tag = {}, const char* where = __builtin_FUNCTION()) : function(where) {}
#endif
        const char* function;
        RoutineWait wait;
        std::exception_ptr error;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept {
            return {};
        }
        std::suspend_always final_suspend() noexcept {
            return {};
        }
        std::suspend_always yield_value(RoutineWait w) {
            wait = std::move(w);
            return {};
        }
        std::suspend_always yield_value(std::nullptr_t) {
            wait = RoutineWait{};
            return {};
        }
        void return_void() {}
        void unhandled_exception() {
            error = std::current_exception();
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) {
                _h.destroy();
            }
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() {
        if (_h) {
            _h.destroy();
        }
    }

    explicit operator bool() const {
        return static_cast<bool>(_h);
    }
    // The function that made this routine; empty for an empty routine.
    RoutineOrigin origin() const {
        return _h ? ParseRoutineOrigin(_h.promise().function) : RoutineOrigin{};
    }

  private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : _h(h) {}
    std::coroutine_handle<promise_type> _h;
};

struct RoutineRecord {
    std::coroutine_handle<Routine::promise_type> h;
    const void* owner = nullptr;
    int waitFrame = 0;
    double waitUntilTime = 0.0;
    bool done = false;
    bool running = false;
    long long waitFixedStep = 0;
    std::function<void()> onEnd;
    ~RoutineRecord() {
        if (h) {
            h.destroy();
        }
    }
};

inline bool RoutineHandle::IsRunning() const {
    return _record && !_record->done;
}

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { Clear(); }

    // Runs the first step now. owner is any tag for StopAll. An empty routine gives an
    // invalid handle. onEnd is called right after the routine's last step returns (or
    // fails), in whatever phase of the frame that is, even inside this call; never for a
    // routine that is stopped.
    RoutineHandle Start(Routine routine, const void* owner = nullptr, std::function<void()> onEnd = {});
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
