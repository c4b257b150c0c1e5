/*
 * Works out the pose of a clip at a given time by easing between the two keys around it, and looks
 * clips up by state name.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationPose AnimationPose::Lerp(const AnimationPose& a, const AnimationPose& b, float t) {
    return {Vector3::LerpUnclamped(a.position, b.position, t),
            Vector3::LerpUnclamped(a.rotation, b.rotation, t), Vector3::LerpUnclamped(a.scale, b.scale, t)};
}

AnimationPose AnimationClip::Sample(float t, const AnimationPose& from) const {
    if (keys.empty()) {
        return from;
    }
    if (t >= keys.back().time) {
        return keys.back().pose;
    }
    // The first key after t; the segment runs from the key before it (or from `from`).
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float time, const AnimationKey& k) { return time < k.time; });
    // With keys at 0.2 and 0.6, t = 0.3 gives u = 0.25 between them, while t = 0.1 is halfway from
    // `from` to the first key. The return above for late times guarantees that `next` is a real
    // key.
    float startTime = 0.0f;
    const AnimationPose* start = &from;
    if (next != keys.begin()) {
        auto prev = next - 1;
        startTime = prev->time;
        start = &prev->pose;
    }
    float span = next->time - startTime;
    float u = span > 0.0f ? std::clamp((t - startTime) / span, 0.0f, 1.0f) : 1.0f;
    return AnimationPose::Lerp(*start, next->pose, EaseEvaluate(next->ease, u));
}

// The result points into the map, so it is valid only while the controller lives.
const AnimationClip* AnimatorController::Find(std::string_view state) const {
    auto it = states.find(state);
    return it == states.end() ? nullptr : &it->second;
}

} // namespace engine
