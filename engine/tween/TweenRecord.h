#pragma once
// Internal: the stored state of one tween or sequence. Only the tween library's sources
// include this; users hold handles.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::detail {

enum class TweenPlug : uint8_t {
    Float,
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    Alpha,
    SizeDelta,
    AnchoredPosition,
    LocalPath,
    Sequence,
};

// Live: running or waiting to start. Completing: inside its completion callback.
// Dead: ended, slot not yet recycled. Free: in the free list.
enum class TweenState : uint8_t { Free, Live, Completing, Dead };

inline constexpr uint32_t kNoOwner = 0xffffffffu;
inline constexpr uint32_t kNoLane = 0xffffffffu;
inline constexpr uint8_t kAllAxes = 7;

struct SequenceItem {
    double start = 0.0;
    // Local time the item was last put at; -1 until the sequence first reached it.
    double lastLocal = -1.0;
    uint32_t slot = 0;
    // Index into the sequence's callbacks, or -1 for a nested tween.
    int callback = -1;
};

// Aligned to cache lines: an update of a running tween reads only the first two lines of
// its record (up to onUpdate), so those fields come first.
struct alignas(64) TweenRecord {
    double elapsed = 0.0;
    // Seconds; the speed in units per second while speedBased and not started.
    float duration = 0.0f;
    float delay = 0.0f;
    uint32_t owner = kNoOwner;
    Ease ease = Ease::Unset;
    TweenPlug plug = TweenPlug::Float;
    TweenState state = TweenState::Free;
    uint8_t axisMask = kAllAxes;
    bool started = false;
    bool prepared = false;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    void* target = nullptr;
    // Floats use x, two-dimensional values x and y.
    Vector3 start;
    Vector3 change;
    std::function<void(float)> setter;
    // Whether onUpdate is set, so an update need not read it.
    bool hasOnUpdate = false;
    // The snap distance kSnapSeconds / duration and 1 - that, for the duration given;
    // durations are never negative, so -1 means not worked out yet. Worked out only while
    // the tween is live, started, in no sequence and no sequence itself; whatever ends
    // that sets -1.
    float snapDuration = -1.0f;
    double snap = 0.0;
    double snapLimit = 0.0;

    std::function<void()> onUpdate;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    uint32_t generation = 1;
    Vector3 endValue;
    Quaternion startRotation;
    Vector3 axis;
    float angle = 0.0f;
    std::function<float()> getter;

    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::string id;

    std::vector<Vector3> waypoints;
    PathType pathType = PathType::CatmullRom;
    int resolution = 10;
    TweenPath path;

    std::vector<SequenceItem> items;
    std::vector<std::function<void()>> callbacks;
    double lastStart = 0.0;
    int64_t seqLoop = 0;
    double seqPos = -1.0;

    // Index of its entry in the manager's active list while laned there.
    uint32_t lane = kNoLane;

    std::vector<std::coroutine_handle<>> waiters;

    // Back to a free slot; the generation and the containers' capacity are kept.
    void Reset();
};

// The record of a tween that can still be set up (not ended, not finishing), or null.
TweenRecord* Configurable(TweenRef ref);
// The same, and only while it is in no sequence, whose layout has taken its timing.
TweenRecord* Standalone(TweenRef ref);

} // namespace engine::detail
