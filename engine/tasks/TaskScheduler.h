#pragma once
// Resumes suspended tasks once per frame (phase 4 of Application::Tick): game-time
// delays, conditions, next-frame yields and wall-clock timers. Something that starts
// waiting during frame F is first looked at in frame F + 1.
#include "engine/tasks/Cancellation.h"
#include "engine/time/Clock.h"

#include <coroutine>
#include <functional>
#include <vector>

namespace engine {

class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler() { Clear(); }

    void SetClock(Clock* clock) { _clock = clock; }
    Clock* clock() const { return _clock; }

    void AddDelay(std::coroutine_handle<> h, double seconds, int frame);
    void AddNextFrame(std::coroutine_handle<> h, int frame);
    void AddCondition(std::coroutine_handle<> h, std::function<bool()> condition, int frame);
    // *cancelled is set to whether the token ended the wait; it must outlive the wait.
    void AddTimer(std::coroutine_handle<> h, double dueMs, CancellationToken token, bool* cancelled, int frame);

    void Run(int frame, float deltaTime);
    size_t PendingCount() const { return _delays.size() + _nextFrames.size() + _conditions.size() + _timers.size(); }
    // Destroys every waiting coroutine without resuming it (shutdown).
    void Clear();

private:
    struct DelayEntry {
        std::coroutine_handle<> h;
        double remaining;
        int frame;
    };
    struct FrameEntry {
        std::coroutine_handle<> h;
        int frame;
    };
    struct ConditionEntry {
        std::coroutine_handle<> h;
        std::function<bool()> condition;
        int frame;
    };
    struct TimerEntry {
        std::coroutine_handle<> h;
        double due;
        CancellationToken token;
        bool* cancelled;
        int frame;
    };

    Clock* _clock = nullptr;
    std::vector<DelayEntry> _delays;
    std::vector<FrameEntry> _nextFrames;
    std::vector<ConditionEntry> _conditions;
    std::vector<TimerEntry> _timers;
    std::vector<std::coroutine_handle<>> _ready;
};

} // namespace engine
