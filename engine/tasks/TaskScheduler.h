#pragma once
// Resumes suspended tasks once per frame (phase 4 of Application::Tick): game-time
// delays, conditions, next-frame yields and wall-clock timers. Something that starts
// waiting during frame F is first looked at in frame F + 1.
// Delays wait in a heap ordered by the game time they are due, so a frame looks only at
// those that end in it; waiting costs nothing per frame.
#include "engine/tasks/Cancellation.h"
#include "engine/time/Clock.h"

#include <coroutine>
#include <cstdint>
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

    // The scheduler of the current Application (set by it), or null.
    static TaskScheduler* Current() { return s_current; }
    static void SetCurrent(TaskScheduler* scheduler) { s_current = scheduler; }
    // The frame now running; waits started now are first looked at in the next one.
    void SetFrame(int frame) { _frame = frame; }
    int frame() const { return _frame; }

    // Inline: a delay is the commonest wait, started once per resume of a frame loop.
    void AddDelay(std::coroutine_handle<> h, int ms) {
        _newDelays.push_back({h, ms, _frame});
        _newDelaysBits |= ms;
    }
    void AddNextFrame(std::coroutine_handle<> h, int frame);
    void AddCondition(std::coroutine_handle<> h, std::function<bool()> condition, int frame);
    // *cancelled is set to whether the token ended the wait; it must outlive the wait.
    void AddTimer(std::coroutine_handle<> h, double dueMs, CancellationToken token, bool* cancelled,
                  int frame);

    void Run(int frame, float deltaTime);
    size_t PendingCount() const {
        return _newDelays.size() + _delayHeap.size() + _nextFrames.size() + _conditions.size() +
               _timers.size();
    }
    // Destroys every waiting coroutine without resuming it (shutdown).
    void Clear();

  private:
    // A delay not yet counted by any frame.
    struct DelayEntry {
        std::coroutine_handle<> h;
        int ms;
        int frame;
    };
    // A delay that has begun to count: due when the summed frame time reaches due. Delays
    // enter the heap in the order they began waiting, which order numbers.
    struct DueDelay {
        double due;
        uint64_t order;
        std::coroutine_handle<> h;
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
    // Moves the delays due in this frame to the front of _dueDelays, in the order they
    // began waiting; returns how many.
    size_t CollectDelays(int frame, float deltaTime);

    static inline TaskScheduler* s_current = nullptr;
    int _frame = 0;
    // Game time summed over every Run.
    double _elapsed = 0.0;
    uint64_t _nextOrder = 0;
    std::vector<DelayEntry> _newDelays;
    // The new delays' lengths in ms or-ed together, at least the longest of them: when a
    // delay that long is due, all of them are. Cheaper to keep than the maximum.
    int _newDelaysBits = 0;
    std::vector<DueDelay> _delayHeap;
    std::vector<DueDelay> _dueNow;
    std::vector<DelayEntry> _dueDelays;
    std::vector<FrameEntry> _nextFrames;
    std::vector<ConditionEntry> _conditions;
    std::vector<TimerEntry> _timers;
    // Kept between frames so that a frame allocates nothing once they have grown.
    std::vector<std::coroutine_handle<>> _ready;
    std::vector<ConditionEntry> _testing;
};

} // namespace engine
