#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

void TaskScheduler::AddNextFrame(std::coroutine_handle<> h, int frame) {
    _nextFrames.push_back({h, frame});
}

void TaskScheduler::AddCondition(std::coroutine_handle<> h, std::function<bool()> condition, int frame) {
    _conditions.push_back({h, std::move(condition), frame});
}

void TaskScheduler::AddTimer(std::coroutine_handle<> h, double dueMs, CancellationToken token,
                             bool* cancelled, int frame) {
    _timers.push_back({h, dueMs, std::move(token), cancelled, frame});
}

namespace {
// Earliest due first, then the order they began waiting in.
bool LaterDue(double dueA, uint64_t orderA, double dueB, uint64_t orderB) {
    return dueA != dueB ? dueA > dueB : orderA > orderB;
}
// Tolerates float rounding of the summed frame times.
constexpr double kDueTolerance = 1e-9;
} // namespace

size_t TaskScheduler::CollectDelays(int frame, float deltaTime) {
    const double before = _elapsed;
    _elapsed += deltaTime;
    auto later = [](const DueDelay& a, const DueDelay& b) {
        return LaterDue(a.due, a.order, b.due, b.order);
    };
    _dueNow.clear();
    while (!_delayHeap.empty() && _delayHeap.front().due - _elapsed <= kDueTolerance) {
        std::pop_heap(_delayHeap.begin(), _delayHeap.end(), later);
        _dueNow.push_back(_delayHeap.back());
        _delayHeap.pop_back();
    }
    _dueDelays.clear();
    _dueDelays.swap(_newDelays);
    const int bits = std::exchange(_newDelaysBits, 0);
    size_t due = _dueDelays.size();
    // New delays are in the order they began, so the last began in the latest frame. When
    // all began before this frame and a delay as long as their or-ed lengths is due, all of
    // them are.
    const bool allDue =
        _dueDelays.empty() || (_dueDelays.back().frame < frame && bits / 1000.0 - deltaTime <= kDueTolerance);
    if (!allDue) {
        // A new delay's first frame decides here: due now, kept for a later frame when it
        // began in this one, or into the heap. The due ones are packed at the front.
        due = 0;
        int lastMs = -1;
        double lastSeconds = 0.0;
        for (size_t i = 0; i < _dueDelays.size(); ++i) {
            const DelayEntry& e = _dueDelays[i];
            if (e.frame >= frame) {
                _newDelays.push_back(e);
                _newDelaysBits |= e.ms;
                continue;
            }
            if (e.ms != lastMs) {
                lastMs = e.ms;
                lastSeconds = e.ms / 1000.0;
            }
            if (lastSeconds - deltaTime <= kDueTolerance) {
                _dueDelays[due++] = e;
            } else {
                _delayHeap.push_back({before + lastSeconds, _nextOrder++, e.h});
                std::push_heap(_delayHeap.begin(), _delayHeap.end(), later);
            }
        }
    }
    // Every delay still new began waiting after those in the heap, so the heap's come first.
    if (!_dueNow.empty()) {
        std::sort(_dueNow.begin(), _dueNow.end(),
                  [](const DueDelay& a, const DueDelay& b) { return a.order < b.order; });
        _dueDelays.insert(_dueDelays.begin(), _dueNow.size(), DelayEntry{});
        for (size_t i = 0; i < _dueNow.size(); ++i) {
            _dueDelays[i] = {_dueNow[i].h, 0, -1};
        }
        due += _dueNow.size();
    }
    _dueDelays.resize(due);
    return due;
}

void TaskScheduler::Run(int frame, float deltaTime) {
    // Collect first, resume after: a resumed task may start new waits, which belong to
    // the next frame, and may cancel or finish others. Delays resume first, then next-frame
    // yields, then timers.
    _ready.clear();
    const size_t delays = CollectDelays(frame, deltaTime);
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
    // Resumed from locals that borrow the kept buffers, so that a resumed task that runs
    // another frame cannot change the lists being walked; the buffers go back afterwards.
    std::vector<DelayEntry> dueDelays;
    dueDelays.swap(_dueDelays);
    std::vector<std::coroutine_handle<>> ready;
    ready.swap(_ready);
    for (size_t i = 0; i < delays; ++i) {
        dueDelays[i].h.resume();
    }
    for (std::coroutine_handle<> h : ready) {
        h.resume();
    }
    dueDelays.clear();
    dueDelays.swap(_dueDelays);
    ready.clear();
    ready.swap(_ready);
    // Conditions are tested in order and each resumed at once, as a frame loop would.
    std::vector<ConditionEntry> testing;
    testing.swap(_testing);
    testing.swap(_conditions);
    for (ConditionEntry& e : testing) {
        if (e.frame < frame && e.condition()) {
            e.h.resume();
        } else {
            _conditions.push_back(std::move(e));
        }
    }
    testing.clear();
    testing.swap(_testing);
}

void TaskScheduler::Clear() {
    auto destroyAll = [](auto& list) {
        auto items = std::move(list);
        list.clear();
        for (auto& e : items) {
            e.h.destroy();
        }
    };
    destroyAll(_newDelays);
    destroyAll(_delayHeap);
    destroyAll(_nextFrames);
    destroyAll(_conditions);
    destroyAll(_timers);
}

} // namespace engine
