#pragma once
// Small enums and the handle record shared by the tween library.
#include <cstdint>

namespace engine {

// How a tween repeats: Restart jumps back to the start, Yoyo plays backwards every other
// loop, Incremental continues from where the last loop ended. Sequences treat Incremental
// as Restart.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// Fast takes the short way round on each Euler axis; FastBeyond360 travels the whole
// difference of the Euler angles (so (0, 0, 360) is a full turn); LocalAxisAdd adds the
// given rotation vector (axis times degrees) in the target's own frame to its rotation.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, LocalAxisAdd = 3 };

// Linear runs straight between waypoints; CatmullRom passes through them on a smooth curve.
enum class PathType { Linear = 0, CatmullRom = 1 };

// Paths move in all three dimensions; the target's orientation is left alone.
enum class PathMode { Full3D = 1 };

// Identifies one tween of one TweenManager; stale once the tween has ended.
struct TweenRef {
    uint32_t manager = 0;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

} // namespace engine
