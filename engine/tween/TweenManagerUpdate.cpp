// The per-frame update and all it runs: start, values, sequence playback, end, reuse; and From.
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/FadeTarget.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using detail::kNoOwner;
using detail::SequenceItem;
using detail::TweenPlug;
using detail::TweenRecord;
using detail::TweenState;

// Advances tweens, writes their values and recycles their records. Update steps laned floats
// inline and sends the rest to UpdateGeneral, which tries UpdateMidway and falls back on
// GotoRecord for starts, later loops, ends and sequences. A sequence drives its children through
// the same GotoRecord, with times local to each child. Ending goes through Remove, which only
// marks a record Dead; Compact frees it after the outermost update, so references held further up
// the call stack stay valid while callbacks run.
void detail::TweenRecord::Reset() {
    // The generation is not reset here, because an old handle could then match the slot's next
    // tween.
    elapsed = 0.0;
    duration = 0.0f;
    delay = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::Unset;
    plug = TweenPlug::Float;
    state = TweenState::Free;
    rotateMode = RotateMode::Fast;
    axisMask = kAllAxes;
    started = false;
    prepared = false;
    relative = false;
    speedBased = false;
    unscaled = false;
    owner = kNoOwner;
    target = nullptr;
    endValue = {};
    start = {};
    change = {};
    startRotation = Quaternion::identity();
    axis = {};
    angle = 0.0f;
    getter = nullptr;
    setter = nullptr;
    onStart = nullptr;
    onUpdate = nullptr;
    hasOnUpdate = false;
    snapDuration = -1.0f;
    snap = 0.0;
    snapLimit = 0.0;
    onComplete = nullptr;
    onKill = nullptr;
    id.clear();
    waypoints.clear();
    pathType = PathType::CatmullRom;
    resolution = 10;
    items.clear();
    callbacks.clear();
    lastStart = 0.0;
    seqLoop = 0;
    seqPos = -1.0;
    waiters.clear();
    lane = detail::kNoLane;
}

namespace {

// Frame times summed in double still miss a boundary by rounding; anything this close
// counts as on it.
constexpr double kSnapSeconds = 1e-6;

// When finished is set, loop is the last loop and fraction is 1, so the caller lands on the end
// value and not on the start of a further loop.
struct LoopPosition {
    int64_t loop = 0;
    float fraction = 0.0f;
    bool finished = false;
};

// Where p seconds after the delay falls: loop index and fraction of it. At an exact
// boundary the next loop has begun.
LoopPosition Locate(double p, float duration, int loops) {
    // Avoids dividing by zero. Even an endless tween counts as finished here, in loop 0.
    if (duration <= 0.0f) {
        return {loops > 0 ? loops - 1 : 0, 1.0f, true};
    }
    double q = p / duration;
    double snap = kSnapSeconds / duration;
    // With duration 2 and 3 loops, p = 5.9999995 gives q = 2.99999975, which is past 3 -
    // 0.0000005, so the tween ends now and not a frame later.
    if (loops > 0 && q >= loops - snap) {
        return {loops - 1, 1.0f, true};
    }
    double k = std::floor(q);
    double f = q - k;
    // With duration 2, p = 1.9999995 gives f = 0.99999975, which is within the snap of 0.0000005,
    // so it becomes loop 1 at fraction 0.
    if (f > 1.0 - snap) {
        k += 1.0;
        f = 0.0;
    } else if (f < snap) {
        f = 0.0;
    }
    return {static_cast<int64_t>(k), static_cast<float>(f), false};
}

// Gives the shorter way round, in the range above -180 up to 180: 350 becomes -10, -190 becomes
// 170, and 180 stays as it is.
float WrapHalfTurn(float degrees) {
    float r = Mathf::Repeat360(degrees);
    return r > 180.0f ? r - 360.0f : r;
}

// Whole loops of an incremental rotation, reduced to one turn.
float Turns(float degreesPerLoop, int64_t loops) {
    // The product is taken in double and reduced before narrowing, so a high loop count does not
    // eat up the float's precision. 100 degrees over 5 loops is 500, which gives 140.
    return static_cast<float>(
        std::fmod(static_cast<double>(degreesPerLoop) * static_cast<double>(loops), 360.0));
}

// Bit i of the mask selects component i, so mask 2 replaces y alone. The other axes keep their
// present value, which leaves them free for other code or tweens to move.
Vector3 Masked(Vector3 current, Vector3 value, uint8_t mask) {
    for (int i = 0; i < 3; ++i) {
        if (mask & (1u << i)) {
            current[i] = value[i];
        }
    }
    return current;
}

void LogCallbackFailure(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("A tween callback failed: ") + e.what());
    } catch (...) {
        Log::Error("A tween callback failed with an unknown error");
    }
}

// An exception stops here and is logged, so one failing callback does not cut short the pass for
// the tweens after it.
template <typename F, typename... Args> void Invoke(const F& fn, Args... args) {
    if (!fn) {
        return;
    }
    try {
        fn(args...);
    } catch (...) {
        LogCallbackFailure(std::current_exception());
    }
}

Transform& AsTransform(const TweenRecord& r) {
    return *static_cast<Transform*>(r.target);
}
// The pointer is read back as Transform* before the downcast; going straight from void* would skip
// any base class offset.
RectTransform& AsRect(const TweenRecord& r) {
    return *static_cast<RectTransform*>(static_cast<Transform*>(r.target));
}
FadeTarget& AsFade(const TweenRecord& r) {
    return *static_cast<FadeTarget*>(r.target);
}

// True when start and change hold Euler angles. LocalAxisAdd keeps its state in startRotation,
// axis and angle instead.
bool IsEulerRotation(const TweenRecord& r) {
    return (r.plug == TweenPlug::Rotation || r.plug == TweenPlug::LocalRotation) &&
           r.rotateMode != RotateMode::LocalAxisAdd;
}

} // namespace

// With 256 records to a page, slot 600 is record 88 of page 2. Adding a page leaves existing
// records where they are, so references to them survive a Create.
TweenRecord& TweenManager::At(uint32_t slot) const {
    return _pages[slot / kPageSize][slot % kPageSize];
}

// Asked after anything that can run user code, since a callback may have killed the tween.
// Completing still counts as alive, so OnComplete can run before the record is given up.
bool TweenManager::Alive(uint32_t slot) const {
    TweenState s = At(slot).state;
    return s == TweenState::Live || s == TweenState::Completing;
}

// The common case of an update, done inline: a started tween, not a sequence, in its first
// loop and not at its end, moves to its eased value. Gives what GotoTween gives there, step
// for step; false (nothing done) for every other case. Its snap distances must be worked
// out for its duration (see UpdateGeneral).
[[gnu::always_inline]] inline bool TweenManager::UpdateMidway(TweenRecord& r) {
    // Locate, in the first loop (loop 0 is neither yoyo-backward nor incremented). The
    // duration is positive, so q is negative exactly while the delay is pending.
    const double q = (r.elapsed - r.delay) / r.duration;
    // At or past the end, GotoTween must decide between another loop and finishing.
    if (q >= r.snapLimit) {
        return false;
    }
    float fraction = static_cast<float>(q);
    if (q < r.snap) [[unlikely]] {
        // The delay is still pending, and GotoTween will find the same and leave the value alone.
        if (q < 0.0) {
            return false;
        }
        fraction = 0.0f;
    }
    const float eased = EaseEvaluate(r.ease, fraction);
    if (r.plug == TweenPlug::Float) [[likely]] {
        // Invoke, with the empty test inline.
        if (r.setter) [[likely]] {
            // The zero stands for Apply's increments, so both paths do the same arithmetic.
            const float x = static_cast<float>(int64_t{0}) + eased;
            try {
                r.setter(r.start.x + r.change.x * x);
            } catch (...) {
                LogCallbackFailure(std::current_exception());
            }
        }
    } else {
        Apply(r, 0, eased);
    }
    if (r.hasOnUpdate) {
        Invoke(r.onUpdate);
    }
    return true;
}

// Starts a cache line, so its hot loop sits the same way in every build whatever the
// linker puts before it.
[[gnu::aligned(64)]] void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // A count and not a flag: if a callback calls Update again, only the outermost pass merges and
    // compacts, as the outer loop still holds pointers into _active.
    ++_updating;
    // Indexed by the unscaled flag.
    const double steps[2] = {deltaTime, unscaledDeltaTime};
    // Tweens created by callbacks during this pass wait in _pending for the next one, so
    // this array stays where it is.
    ActiveTween* const first = _active.data();
    ActiveTween* const end = first + _active.size();
    // A laned tween's fraction never falls while the steps are not negative, so only its
    // end is checked; a step back (or not a number) hands every one back first.
    if (!(steps[0] >= 0.0 && steps[1] >= 0.0)) [[unlikely]] {
        for (ActiveTween* it = first; it != end; ++it) {
            Unlane(*it->record);
        }
    }
    for (ActiveTween* it = first; it != end; ++it) {
        ActiveTween& a = *it;
        // UpdateMidway on the lane's copy, where it gives the fraction unsnapped. An entry
        // not laned only steps its unused copy here.
        a.elapsed += steps[a.unscaled ? 1 : 0];
        // Entries off the lane have duration 1 and a limit of minus infinity, so this division is
        // harmless and the compare below fails for them.
        const double q = (a.elapsed - a.delay) / a.duration;
        if (q < a.snapLimit) [[likely]] {
            const float eased = EaseEvaluate(a.ease, static_cast<float>(q));
            try {
                a.setter(a.start + a.change * (static_cast<float>(int64_t{0}) + eased));
            } catch (...) {
                LogCallbackFailure(std::current_exception());
            }
            continue;
        }
        // Read before Unlane clears it. It tells UpdateGeneral that the elapsed time handed back
        // already includes this step, which would otherwise be added twice.
        const bool laned = a.laned;
        if (laned) {
            Unlane(*a.record);
        }
        UpdateGeneral(a, steps, laned);
    }
    --_updating;
    if (_updating == 0) {
        if (!_pending.empty()) {
            // Merging comes before Compact, so a pending tween that was killed or put in a
            // sequence during the pass is dropped now; Compact clears _dirty and might not run
            // again for some time.
            _active.insert(_active.end(), std::make_move_iterator(_pending.begin()),
                           std::make_move_iterator(_pending.end()));
            _pending.clear();
        }
        if (_dirty) {
            Compact();
        }
    }
}

// One tween of the pass off the lane; stepped: its elapsed time already has this frame's
// step.
[[gnu::noinline]] void TweenManager::UpdateGeneral(ActiveTween& entry, const double* steps, bool stepped) {
    // Works only for an entry that is itself an element of _active, not for a copy.
    const auto index = static_cast<size_t>(&entry - _active.data());
    TweenRecord& r = *entry.record;
    // The snap distances are worked out only for a live, started, standalone tween of
    // positive duration that is no sequence, and every change of those clears them: a
    // duration equal to the one they were worked out for stands for all those checks.
    if (r.duration != r.snapDuration) {
        // A child's time comes from its sequence, and a dead or completing tween must not move, so
        // these return before the step is added.
        if (r.state != TweenState::Live || r.owner != kNoOwner) {
            return;
        }
        if (!stepped) {
            r.elapsed += steps[r.unscaled ? 1 : 0];
        }
        // It must have started, because Startup can still replace the duration of a speed-based
        // tween.
        if (r.plug != TweenPlug::Sequence && r.started && !(r.duration <= 0.0f)) {
            r.snapDuration = r.duration;
            // For a duration of 2 the snap is 0.0000005 and the limit 0.9999995, both as fractions
            // of the loop.
            r.snap = kSnapSeconds / r.duration;
            r.snapLimit = 1.0 - r.snap;
            if (UpdateMidway(r)) {
                Lane(index);
                return;
            }
        }
    } else {
        if (!stepped) {
            r.elapsed += steps[r.unscaled ? 1 : 0];
        }
        if (UpdateMidway(r)) {
            Lane(index);
            return;
        }
    }
    const uint32_t slot = entry.slot;
    bool finished = GotoRecord(slot, r.elapsed, true);
    // GotoRecord runs callbacks, and one of them may have ended the tween already.
    if (finished && r.state == TweenState::Live) {
        Finish(slot);
    }
}

// After a plain step, when nothing the step ran has changed that: moves the tween's state
// into its entry.
void TweenManager::Lane(size_t index) {
    ActiveTween& a = _active[index];
    TweenRecord& r = *a.record;
    // The setter that just ran may have killed or changed the tween, so all is checked afresh. A
    // tween with OnUpdate stays off the lane because the lane's loop does not call it.
    if (r.plug != TweenPlug::Float || r.state != TweenState::Live || r.owner != kNoOwner ||
        r.duration != r.snapDuration || r.hasOnUpdate || !r.setter || r.lane != detail::kNoLane) {
        return;
    }
    // Past the start's snap, where UpdateMidway takes the fraction as it is.
    if (!((r.elapsed - r.delay) / r.duration >= r.snap)) {
        return;
    }
    a.elapsed = r.elapsed;
    a.snapLimit = r.snapLimit;
    a.duration = r.duration;
    a.delay = r.delay;
    a.start = r.start.x;
    a.change = r.change.x;
    a.ease = r.ease;
    a.unscaled = r.unscaled;
    // While laned, the record's setter is empty and its elapsed time stale, so code that reads
    // either must call Unlane first.
    a.setter = std::move(r.setter);
    a.laned = true;
    // An index and not a pointer, so it stays right when _active reallocates; Compact corrects it
    // when entries shift.
    r.lane = static_cast<uint32_t>(index);
}

// Does nothing for a tween off the lane, so callers need not check first.
void TweenManager::Unlane(TweenRecord& r) {
    if (r.lane == detail::kNoLane) {
        return;
    }
    ActiveTween& a = _active[r.lane];
    r.elapsed = a.elapsed;
    r.setter = std::move(a.setter);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    a.setter = nullptr;
    a.laned = false;
    a.snapLimit = kUnlaned;
    a.duration = 1.0;
    r.lane = detail::kNoLane;
}

// Reads the current value and turns the end value into a start and a change. It runs once, either
// from From or from Startup, with prepared keeping the second from overwriting what the first set
// up.
void TweenManager::Prepare(TweenRecord& r) {
    r.prepared = true;
    const Vector3 e = r.endValue;
    auto resolve = [&](Vector3 current) {
        Vector3 end = current;
        for (int i = 0; i < 3; ++i) {
            if (r.axisMask & (1u << i)) {
                // From (1, 2, 3) with only y in the mask, a relative 5 ends at (1, 7, 3), so
                // change is (0, 5, 0) and the other axes stand still.
                end[i] = r.relative ? current[i] + e[i] : e[i];
            }
        }
        r.start = current;
        r.change = end - current;
    };
    switch (r.plug) {
    case TweenPlug::Float: {
        float current = 0.0f;
        if (r.getter) {
            current = r.getter();
        }
        resolve({current, 0, 0});
        break;
    }
    case TweenPlug::Alpha:
        resolve({AsFade(r).GetAlpha(), 0, 0});
        break;
    case TweenPlug::Position:
        resolve(AsTransform(r).position());
        break;
    case TweenPlug::LocalPosition:
        resolve(AsTransform(r).localPosition());
        break;
    case TweenPlug::LocalScale:
        resolve(AsTransform(r).localScale());
        break;
    case TweenPlug::SizeDelta:
        resolve(AsRect(r).sizeDelta());
        break;
    case TweenPlug::AnchoredPosition:
        resolve(AsRect(r).anchoredPosition());
        break;
    case TweenPlug::Rotation:
    case TweenPlug::LocalRotation: {
        Transform& t = AsTransform(r);
        Quaternion current = r.plug == TweenPlug::Rotation ? t.rotation() : t.localRotation();
        if (r.rotateMode == RotateMode::LocalAxisAdd) {
            r.startRotation = current;
            // One vector carries both parts: (0, 90, 0) means 90 degrees about y.
            r.axis = e.normalized();
            r.angle = e.magnitude();
            break;
        }
        resolve(current.eulerAngles());
        if (r.rotateMode == RotateMode::Fast) {
            for (int i = 0; i < 3; ++i) {
                // Going from 350 to 10 gives a change of -340, which becomes 20. The other Euler
                // modes keep the full change and so can turn further than half a circle.
                r.change[i] = WrapHalfTurn(r.change[i]);
            }
        }
        break;
    }
    case TweenPlug::LocalPath: {
        Vector3 current = AsTransform(r).localPosition();
        std::vector<Vector3> points;
        points.reserve(r.waypoints.size() + 1);
        points.push_back(current);
        for (Vector3 w : r.waypoints) {
            // Relative waypoints are each measured from the starting position, not from the
            // waypoint before.
            points.push_back(r.relative ? current + w : w);
        }
        r.path.Build(points, r.pathType, r.resolution);
        r.start = current;
        // The net movement of one loop, which Apply adds again for each completed loop of an
        // incremental path.
        r.change = r.path.End() - current;
        break;
    }
    case TweenPlug::Sequence:
        break;
    }
}

void TweenManager::Startup(uint32_t slot) {
    TweenRecord& r = At(slot);
    // Set before any callback runs, so completing the tween from its own OnStart does not start it
    // a second time.
    r.started = true;
    if (r.plug == TweenPlug::Sequence) {
        r.seqLoop = 0;
        // Below zero, so that a callback placed at time 0 counts as crossed by the first step.
        r.seqPos = -1.0;
    } else {
        if (!r.prepared) {
            Prepare(r);
        }
        if (r.speedBased) {
            float distance;
            switch (r.plug) {
            case TweenPlug::LocalPath:
                distance = r.path.Length();
                break;
            case TweenPlug::Rotation:
            case TweenPlug::LocalRotation:
                distance =
                    r.rotateMode == RotateMode::LocalAxisAdd ? std::fabs(r.angle) : r.change.magnitude();
                break;
            default:
                distance = r.change.magnitude();
                break;
            }
            // Until now the duration held a speed: a distance of 10 at 5 per second lasts 2
            // seconds. A speed of zero or less gives a duration of 0, so the tween jumps to its
            // end.
            r.duration = r.duration > 0.0f ? distance / r.duration : 0.0f;
            r.speedBased = false;
        }
    }
    // This may kill the tween, so callers check its state before going on.
    Invoke(r.onStart);
}

// Writes the value at start + change * (increments + eased), where increments is the number of
// completed incremental loops and otherwise 0. From 0 with a change of 10, increments 2 and eased
// 0.5 give 25.
void TweenManager::Apply(TweenRecord& r, int64_t increments, float eased) {
    float x = static_cast<float>(increments) + eased;
    Vector3 v = r.start + r.change * x;
    switch (r.plug) {
    case TweenPlug::Float:
        Invoke(r.setter, v.x);
        break;
    case TweenPlug::Alpha:
        AsFade(r).SetAlpha(v.x);
        break;
    case TweenPlug::Position: {
        Transform& t = AsTransform(r);
        t.SetPosition(r.axisMask == detail::kAllAxes ? v : Masked(t.position(), v, r.axisMask));
        break;
    }
    case TweenPlug::LocalPosition: {
        Transform& t = AsTransform(r);
        t.SetLocalPosition(r.axisMask == detail::kAllAxes ? v : Masked(t.localPosition(), v, r.axisMask));
        break;
    }
    case TweenPlug::LocalScale: {
        Transform& t = AsTransform(r);
        t.SetLocalScale(r.axisMask == detail::kAllAxes ? v : Masked(t.localScale(), v, r.axisMask));
        break;
    }
    case TweenPlug::SizeDelta:
        AsRect(r).SetSizeDelta({v.x, v.y});
        break;
    case TweenPlug::AnchoredPosition:
        AsRect(r).SetAnchoredPosition({v.x, v.y});
        break;
    case TweenPlug::Rotation:
    case TweenPlug::LocalRotation: {
        Quaternion q;
        if (r.rotateMode == RotateMode::LocalAxisAdd) {
            // The added turn is multiplied on the right, which applies it about the axis in the
            // object's own frame.
            q = r.startRotation * Quaternion::AngleAxis(r.angle * eased + Turns(r.angle, increments), r.axis);
        } else {
            Vector3 euler = r.start + r.change * eased;
            for (int i = 0; i < 3; ++i) {
                // Completed loops are added separately and reduced to within one turn, so the
                // angles stay small and precise however long the tween runs.
                euler[i] += Turns(r.change[i], increments);
            }
            q = Quaternion::Euler(euler);
        }
        Transform& t = AsTransform(r);
        if (r.plug == TweenPlug::Rotation) {
            t.SetRotation(q);
        } else {
            t.SetLocalRotation(q);
        }
        break;
    }
    case TweenPlug::LocalPath:
        AsTransform(r).SetLocalPosition(r.path.At(eased) + r.change * static_cast<float>(increments));
        break;
    case TweenPlug::Sequence:
        break;
    }
}

// Returns true once the last loop has reached its end. It does not end the record; that is left to
// the caller.
bool TweenManager::GotoRecord(uint32_t slot, double elapsed, bool callbacks) {
    return At(slot).plug == TweenPlug::Sequence ? GotoSequence(slot, elapsed, callbacks)
                                                : GotoTween(slot, elapsed);
}

bool TweenManager::Enter(uint32_t slot, double elapsed, double& p) {
    TweenRecord& r = At(slot);
    p = elapsed - r.delay;
    if (p < 0.0) {
        if (!r.started) {
            return false;
        }
        // A started child can be taken back into its delay when its sequence rewinds. With a delay
        // of 1, an elapsed 0.5 holds it at its start value.
        p = 0.0;
    }
    if (!r.started) {
        Startup(slot);
        if (!Alive(slot)) {
            return false;
        }
    }
    return true;
}

bool TweenManager::GotoTween(uint32_t slot, double elapsed) {
    double p = 0.0;
    if (!Enter(slot, elapsed, p)) {
        return false;
    }
    TweenRecord& r = At(slot);
    LoopPosition pos = Locate(p, r.duration, r.loops);
    // Odd loops of a yoyo run backwards: fraction 0.25 in loop 1 becomes 0.75. The ease is applied
    // after mirroring, so the way back retraces the same curve.
    float fraction = r.loopType == LoopType::Yoyo && pos.loop % 2 == 1 ? 1.0f - pos.fraction : pos.fraction;
    Apply(r, r.loopType == LoopType::Incremental ? pos.loop : 0, EaseEvaluate(r.ease, fraction));
    Invoke(r.onUpdate);
    return pos.finished;
}

// The delay counts once, not per loop, and an endless tween counts as one loop so that the span
// stays finite.
double TweenManager::Span(const TweenRecord& r) const {
    return static_cast<double>(r.delay) + static_cast<double>(r.duration) * std::max(r.loops, 1);
}

bool TweenManager::GotoSequence(uint32_t slot, double elapsed, bool callbacks) {
    double p = 0.0;
    if (!Enter(slot, elapsed, p)) {
        return false;
    }
    TweenRecord& r = At(slot);
    LoopPosition pos = Locate(p, r.duration, r.loops);
    bool backward = r.loopType == LoopType::Yoyo && pos.loop % 2 == 1;
    double d = r.duration;
    MoveSequence(slot, pos.loop, (backward ? 1.0 - pos.fraction : pos.fraction) * d, callbacks);
    if (!Alive(slot)) {
        return false;
    }
    Invoke(r.onUpdate);
    return pos.finished;
}

// Plays every loop between the old position and the new one, so a long frame skips no callback.
// With duration 1, going from 0.8 in loop 0 to 0.1 in loop 2 renders to 1, rewinds, plays all of
// loop 1, rewinds, then renders to 0.1.
void TweenManager::MoveSequence(uint32_t slot, int64_t loop, double pos, bool callbacks) {
    TweenRecord& r = At(slot);
    bool yoyo = r.loopType == LoopType::Yoyo;
    while (r.seqLoop < loop) {
        bool backward = yoyo && r.seqLoop % 2 == 1;
        double end = backward ? 0.0 : r.duration;
        RenderSequence(slot, r.seqPos, end, callbacks);
        if (!Alive(slot)) {
            return;
        }
        r.seqLoop += 1;
        if (yoyo) {
            // The next loop sets off from this turning point, so a callback sitting exactly there
            // is not crossed a second time.
            r.seqPos = end;
        } else {
            // Rewind in reverse order so the earliest tween of each target sets it last.
            RenderSequence(slot, end, 0.0, false);
            // Back below zero, so callbacks at time 0 fire again in the new loop.
            r.seqPos = -1.0;
        }
    }
    RenderSequence(slot, r.seqPos, pos, callbacks);
    r.seqPos = pos;
}

// Visits items in time order going forward and in reverse going back, so where several tweens
// share a target the right one writes last.
void TweenManager::RenderSequence(uint32_t slot, double from, double to, bool callbacks) {
    TweenRecord& r = At(slot);
    bool forward = to >= from;
    size_t n = r.items.size();
    for (size_t step = 0; step < n; ++step) {
        size_t i = forward ? step : n - 1 - step;
        // A copy, because callbacks run below may add items and move the vector's storage.
        SequenceItem item = r.items[i];
        if (item.callback >= 0) {
            // The point moved from is left out and the point moved to is included: a callback at
            // 1.0 fires on the step from 0.9 to 1.0, and not again from 1.0 to 1.1.
            bool crossed =
                forward ? (from < item.start && item.start <= to) : (to <= item.start && item.start < from);
            if (callbacks && crossed) {
                // Copied for the same reason: the callback may add another and so move the one
                // that is running.
                auto fn = r.callbacks[static_cast<size_t>(item.callback)];
                Invoke(fn);
            }
        } else {
            double span = Span(At(item.slot));
            double local = std::clamp(to - item.start, 0.0, span);
            if (forward && to - item.start < 0.0) {
                continue;
            }
            // Going back, a child that was not reached has nothing to undo. A child whose local
            // time is unchanged, such as one that already finished, is not written again.
            if ((!forward && item.lastLocal < 0.0) || local == item.lastLocal) {
                continue;
            }
            // Written to the stored item only; the copy keeps the previous time for the test
            // below.
            r.items[i].lastLocal = local;
            bool finished = GotoRecord(item.slot, local, callbacks);
            // Fires on the step that first reaches the end. A rewind sets lastLocal back to 0, so
            // a child in a looping sequence completes once per loop.
            if (forward && finished && item.lastLocal < span && callbacks && Alive(item.slot)) {
                Invoke(At(item.slot).onComplete);
                ResumeWaiters(item.slot);
            }
        }
        if (!Alive(slot)) {
            return;
        }
    }
}

void TweenManager::Finish(uint32_t slot) {
    TweenRecord& r = At(slot);
    Unlane(r);
    // Set before OnComplete runs, so a Kill or Complete from inside it is ignored while the tween
    // still counts as alive.
    r.state = TweenState::Completing;
    r.snapDuration = -1.0f;
    Invoke(r.onComplete);
    Remove(slot);
}

// Jumps to where the tween would come to rest, starting it first if its delay was still pending,
// so OnStart runs and start values exist.
void TweenManager::CompleteSlot(uint32_t slot) {
    TweenRecord& r = At(slot);
    Unlane(r);
    if (!r.started) {
        Startup(slot);
        if (r.state != TweenState::Live) {
            return;
        }
    }
    if (r.plug == TweenPlug::Sequence) {
        int64_t loop = r.loops > 0 ? r.loops - 1 : r.seqLoop;
        bool backward = r.loopType == LoopType::Yoyo && loop % 2 == 1;
        // Passing false keeps the sequence's skipped callbacks and its children's OnComplete from
        // running. A yoyo with 2 loops comes to rest at 0.
        MoveSequence(slot, loop, backward ? 0.0 : r.duration, false);
    } else {
        int64_t loop =
            r.loops > 0 ? r.loops - 1 : Locate(std::max(r.elapsed - r.delay, 0.0), r.duration, -1).loop;
        // An endless tween ends with its present loop. The 0 or 1 goes to Apply as the eased value
        // itself, without evaluating the ease.
        float fraction = r.loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f;
        Apply(r, r.loopType == LoopType::Incremental ? loop : 0, fraction);
        Invoke(r.onUpdate);
    }
    if (r.state == TweenState::Live) {
        Finish(slot);
    }
}

void TweenManager::Remove(uint32_t slot) {
    TweenRecord& r = At(slot);
    if (r.state == TweenState::Dead || r.state == TweenState::Free) {
        return;
    }
    Unlane(r);
    // Marked before any callback, so a nested Remove of the same slot returns at once, and the new
    // generation makes existing handles stale by the time OnKill runs.
    r.state = TweenState::Dead;
    r.snapDuration = -1.0f;
    r.generation += 1;
    _dirty = true;
    // Children of a sequence get no OnKill, but their waiters are still resumed through the
    // recursion below.
    if (r.owner == kNoOwner) {
        Invoke(r.onKill);
    }
    ResumeWaiters(slot);
    for (size_t i = 0; i < r.items.size(); ++i) {
        if (r.items[i].callback < 0) {
            Remove(r.items[i].slot);
        }
    }
}

void TweenManager::ResumeWaiters(uint32_t slot) {
    TweenRecord& r = At(slot);
    if (r.waiters.empty()) {
        return;
    }
    // Taken out first, as a resumed coroutine may run any code, including code that adds waiters
    // while this loop is walking the list.
    auto waiters = std::move(r.waiters);
    r.waiters.clear();
    for (auto h : waiters) {
        h.resume();
    }
}

// Closes the gaps in place and keeps creation order.
void TweenManager::Compact() {
    size_t w = 0;
    for (size_t i = 0; i < _active.size(); ++i) {
        const uint32_t slot = _active[i].slot;
        TweenRecord& r = *_active[i].record;
        // Children leave the list without being freed, since their sequence frees them. Free
        // covers a child whose sequence stood earlier in the list and was freed in this same loop,
        // which also cleared its owner.
        if (r.state == TweenState::Free || r.owner != kNoOwner) {
            continue;
        }
        if (r.state == TweenState::Dead) {
            FreeSlot(slot);
            continue;
        }
        if (w != i) {
            _active[w] = std::move(_active[i]);
        }
        if (r.lane != detail::kNoLane) {
            r.lane = static_cast<uint32_t>(w);
        }
        ++w;
    }
    _active.resize(w);
    _dirty = false;
}

void TweenManager::FreeSlot(uint32_t slot) {
    TweenRecord& r = At(slot);
    // Children go first, because Reset clears the items that name them.
    for (const SequenceItem& item : r.items) {
        if (item.callback < 0) {
            FreeSlot(item.slot);
        }
    }
    r.Reset();
    _free.push_back(slot);
}

void TweenManager::From(TweenRef ref) {
    TweenRecord* found = Resolve(ref);
    if (!found || ref.manager != _serial || found->started || found->prepared ||
        found->plug == TweenPlug::Sequence || found->plug == TweenPlug::LocalPath) {
        return;
    }
    TweenRecord& r = *found;
    // Sets prepared, so Startup keeps the reversed values and does not read the target again after
    // the delay.
    Prepare(r);
    if (r.plug == TweenPlug::Rotation || r.plug == TweenPlug::LocalRotation) {
        if (r.rotateMode == RotateMode::LocalAxisAdd) {
            // Begins at the fully turned orientation and turns back by the same angle.
            r.startRotation = r.startRotation * Quaternion::AngleAxis(r.angle, r.axis);
            r.angle = -r.angle;
            Apply(r, 0, 0.0f);
            return;
        }
    }
    // A current value of 2 with end 5 now starts at 5 with a change of -3.
    r.start = r.start + r.change;
    r.change = -r.change;
    if (IsEulerRotation(r) && r.rotateMode == RotateMode::Fast) {
        for (int i = 0; i < 3; ++i) {
            // Negating a half turn gives -180, which this brings back to 180.
            r.change[i] = WrapHalfTurn(r.change[i]);
        }
    }
    // Shows the starting value at once, without waiting for the delay or the next update.
    Apply(r, 0, 0.0f);
}

} // namespace engine
