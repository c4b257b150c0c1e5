#include "engine/tasks/Routine.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace engine {

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine._h) {
        return {};
    }
    auto record = std::make_shared<RoutineRecord>();
    record->h = std::exchange(routine._h, {});
    record->owner = owner;
    _running.push_back(record);
    Resume(*record);
    return RoutineHandle(record);
}

void RoutineScheduler::Resume(RoutineRecord& r) {
    r.running = true;
    r.h.resume();
    r.running = false;
    if (r.done) {
        // Stopped during its own step; the frame could not be destroyed while it ran.
        return;
    }
    if (r.h.done()) {
        r.done = true;
        if (auto error = r.h.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(e.what());
            } catch (...) {
                Log::Error("A routine failed with an unknown error");
            }
        }
        return;
    }
    Arm(r);
}

void RoutineScheduler::Arm(RoutineRecord& r) {
    const RoutineWait& w = r.h.promise().wait;
    if (Application* app = Application::Current()) {
        _frame = app->time().frameCount;
        _time = app->time().time;
    }
    r.waitFrame = _frame;
    r.waitFixedStep = _fixedSteps;
    if (w.kind == RoutineWait::Kind::Seconds) {
        r.waitUntilTime = _time + w.seconds;
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    RoutineRecord* r = handle._record.get();
    if (!r || r->done) {
        return;
    }
    r->done = true;
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& r : _running) {
        if (r->owner == owner) {
            r->done = true;
        }
    }
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(_running.begin(), _running.end(), [](const auto& r) { return !r->done; }));
}

void RoutineScheduler::Step(int frame, double time) {
    _frame = frame;
    _time = time;
    // Routines started during this pass are appended and wait for the next frame.
    size_t n = _running.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineRecord> r = _running[i];
        if (r->done || r->waitFrame >= frame) {
            continue;
        }
        const RoutineWait& w = r->h.promise().wait;
        bool go = false;
        switch (w.kind) {
        case RoutineWait::Kind::NextFrame: go = true; break;
        case RoutineWait::Kind::Condition: go = !w.condition || w.condition(); break;
        case RoutineWait::Kind::FixedStep: break;
        case RoutineWait::Kind::Seconds: go = time + 1e-9 >= r->waitUntilTime; break;
        case RoutineWait::Kind::Routine: go = !w.other.IsRunning(); break;
        }
        if (go && !r->done) {
            Resume(*r);
        }
    }
    std::erase_if(_running, [](const auto& r) {
        if (!r->done || r->running) {
            return false;
        }
        // Free the frame now; handles only need the done flag.
        if (r->h) {
            std::exchange(r->h, {}).destroy();
        }
        return true;
    });
}

void RoutineScheduler::FixedStep() {
    ++_fixedSteps;
    size_t n = _running.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineRecord> r = _running[i];
        if (!r->done && r->h.promise().wait.kind == RoutineWait::Kind::FixedStep && r->waitFixedStep < _fixedSteps) {
            Resume(*r);
        }
    }
}

void RoutineScheduler::Clear() { _running.clear(); }

} // namespace engine
