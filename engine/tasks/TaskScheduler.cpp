#include "engine/tasks/TaskScheduler.h"

namespace engine {

void TaskScheduler::AddDelay(std::coroutine_handle<> h, double seconds, int frame) {
    _delays.push_back({h, seconds, frame});
}

void TaskScheduler::AddNextFrame(std::coroutine_handle<> h, int frame) { _nextFrames.push_back({h, frame}); }

void TaskScheduler::AddCondition(std::coroutine_handle<> h, std::function<bool()> condition, int frame) {
    _conditions.push_back({h, std::move(condition), frame});
}

void TaskScheduler::AddTimer(std::coroutine_handle<> h, double dueMs, CancellationToken token, bool* cancelled,
                             int frame) {
    _timers.push_back({h, dueMs, std::move(token), cancelled, frame});
}

void TaskScheduler::Run(int frame, float deltaTime) {
    // Collect first, resume after: a resumed task may start new waits, which belong to
    // the next frame, and may cancel or finish others.
    _ready.clear();
    std::erase_if(_delays, [&](DelayEntry& e) {
        if (e.frame >= frame) {
            return false;
        }
        e.remaining -= deltaTime;
        // Tolerate float rounding of the accumulated frame times.
        if (e.remaining <= 1e-9) {
            _ready.push_back(e.h);
            return true;
        }
        return false;
    });
    std::erase_if(_nextFrames, [&](FrameEntry& e) {
        if (e.frame >= frame) {
            return false;
        }
        _ready.push_back(e.h);
        return true;
    });
    double now = _clock ? _clock->NowMs() : 0.0;
    std::erase_if(_timers, [&](TimerEntry& e) {
        if (e.frame >= frame) {
            return false;
        }
        bool cancelled = e.token.IsCancellationRequested();
        if (cancelled || now >= e.due) {
            *e.cancelled = cancelled;
            _ready.push_back(e.h);
            return true;
        }
        return false;
    });
    std::vector<std::coroutine_handle<>> ready;
    ready.swap(_ready);
    for (auto h : ready) {
        h.resume();
    }
    // Conditions are tested in order and each resumed at once, as a frame loop would.
    std::vector<ConditionEntry> conditions;
    conditions.swap(_conditions);
    for (size_t i = 0; i < conditions.size(); ++i) {
        ConditionEntry& e = conditions[i];
        if (e.frame < frame && e.condition()) {
            e.h.resume();
        } else {
            _conditions.push_back(std::move(e));
        }
    }
}

void TaskScheduler::Clear() {
    auto destroyAll = [](auto& list) {
        auto items = std::move(list);
        list.clear();
        for (auto& e : items) {
            e.h.destroy();
        }
    };
    destroyAll(_delays);
    destroyAll(_nextFrames);
    destroyAll(_conditions);
    destroyAll(_timers);
}

} // namespace engine
