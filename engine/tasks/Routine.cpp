/*
 * Drives routines step by step and splits compiler signatures into a scope and a function name.
 * Start, Step and FixedStep all go through Resume, which runs one step and then either finishes
 * the routine or has Arm note the frame, time and fixed step at which its wait began. Step and
 * FixedStep compare those marks with the current counters to choose who runs. Stopping only sets
 * the done flag; the sweep at the end of Step frees the coroutine frame.
 */
#include "engine/tasks/Routine.h"

#include "engine/core/AppServices.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Calls fn(index, character) for each character outside (), <>, [] and {}, so that
// separators inside parameter lists, template arguments and "{anonymous}" are skipped.
template <typename Fn> void AtDepthZero(std::string_view text, Fn&& fn) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '(' || c == '<' || c == '[' || c == '{') {
            if (depth == 0) {
                fn(i, c);
            }
            ++depth;
        } else if (c == ')' || c == '>' || c == ']' || c == '}') {
            --depth;
        } else if (depth == 0) {
            fn(i, c);
        }
    }
}

// A name without its parameter list: "Bar(float)" -> "Bar"; "<lambda()>" stays.
std::string_view Bare(std::string_view part) {
    size_t cut = part.size();
    AtDepthZero(part, [&](size_t i, char c) {
        if (c == '(' && cut == part.size()) {
            cut = i;
        }
    });
    return part.substr(0, cut);
}
} // namespace

RoutineOrigin ParseRoutineOrigin(std::string_view function) {
    if (size_t with = function.find(" [with "); with != std::string_view::npos) {
        function = function.substr(0, with);
    }
    // The qualified name is the last word with a parameter list:
    // "static engine::Routine Foo::Bar(float, std::string) const" -> "Foo::Bar(float, std::string)".
    std::vector<std::string_view> words;
    size_t wordStart = 0;
    AtDepthZero(function, [&](size_t i, char c) {
        if (c == ' ') {
            words.push_back(function.substr(wordStart, i - wordStart));
            wordStart = i + 1;
        }
    });
    words.push_back(function.substr(wordStart));
    std::string_view name = words.back();
    // Searching from the back passes over trailing words such as "const". A plain function name
    // without parentheses matches nothing and leaves name at the last word.
    for (auto it = words.rbegin(); it != words.rend(); ++it) {
        if (it->find('(') != std::string_view::npos) {
            name = *it;
            break;
        }
    }
    std::vector<std::string_view> scopes;
    size_t scopeStart = 0;
    AtDepthZero(name, [&](size_t i, char c) {
        // The second colon of a "::" lies before scopeStart, so it can't begin another split.
        // "Foo::Bar(int)" splits at index 3 into "Foo" and "Bar(int)".
        if (c == ':' && i >= scopeStart && i + 1 < name.size() && name[i + 1] == ':') {
            scopes.push_back(name.substr(scopeStart, i - scopeStart));
            scopeStart = i + 2;
        }
    });
    scopes.push_back(name.substr(scopeStart));

    RoutineOrigin origin;
    origin.kind = std::string(Bare(scopes.back()));
    if (scopes.size() > 1) {
        std::string_view scope = Bare(scopes[scopes.size() - 2]);
        // Bare cuts "(anonymous namespace)" to an empty string, while "{anonymous}" comes through
        // whole, so both spellings need a test.
        if (scope != "{anonymous}" && !scope.empty()) {
            origin.declaringType = std::string(scope);
        }
    }
    return origin;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, std::function<void()> onEnd) {
    if (!routine._h) {
        return {};
    }
    auto record = std::make_shared<RoutineRecord>();
    record->h = std::exchange(routine._h, {});
    record->owner = owner;
    record->onEnd = std::move(onEnd);
    _running.push_back(record);
    Resume(*record);
    return RoutineHandle(record);
}

void RoutineScheduler::Resume(RoutineRecord& r) {
    // While this is set, the sweep in Step leaves the frame alone: destroying a coroutine that is
    // executing is undefined behaviour.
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
        // done is already set and the callback moved out, so onEnd sees the routine as ended and
        // runs only once, after a failed step too.
        if (auto onEnd = std::exchange(r.onEnd, {})) {
            onEnd();
        }
        return;
    }
    Arm(r);
}

void RoutineScheduler::Arm(RoutineRecord& r) {
    const RoutineWait& w = r.h.promise().wait;
    // Start may be called before this frame's Step, so the clock is read afresh if there is one;
    // otherwise the stored values stand.
    if (const TimeState* time = Time::StateOf(AppServices::Current())) {
        _frame = time->frameCount;
        _time = time->time;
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

// A null owner matches the routines that were started without one.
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
        // The copy keeps the record alive while its step may append to _running and reallocate it.
        std::shared_ptr<RoutineRecord> r = _running[i];
        // A routine that yielded in frame 10 has waitFrame 10 and is first considered in frame 11.
        if (r->done || r->waitFrame >= frame) {
            continue;
        }
        const RoutineWait& w = r->h.promise().wait;
        bool go = false;
        switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            go = true;
            break;
        case RoutineWait::Kind::Condition:
            go = !w.condition || w.condition();
            break;
        case RoutineWait::Kind::FixedStep:
            break;
        case RoutineWait::Kind::Seconds:
            // The tolerance absorbs rounding in the time value: with 2.5 due, 2.4999999995 already
            // counts as reached.
            go = time + 1e-9 >= r->waitUntilTime;
            break;
        case RoutineWait::Kind::Routine:
            // List order matters when the other routine ends in this pass: a waiter behind it
            // resumes in the same frame, one ahead of it a frame later.
            go = !w.other.IsRunning();
            break;
        }
        // The condition may itself have stopped this routine.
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
    // Counting first lets a wait armed at count 7 pass at 8, while one armed during this pass
    // holds the new count and waits for the next.
    ++_fixedSteps;
    size_t n = _running.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineRecord> r = _running[i];
        if (!r->done && r->h.promise().wait.kind == RoutineWait::Kind::FixedStep &&
            r->waitFixedStep < _fixedSteps) {
            Resume(*r);
        }
    }
}

void RoutineScheduler::Clear() {
    // A coroutine frame goes with the last reference to its record, and no onEnd is called.
    _running.clear();
}

} // namespace engine
