#pragma once
// The data an Animator plays: clips of transform keyframes, one clip per state.
// Key values are offsets from the animated object's rest pose: position is added, rotation
// (Euler degrees, interpolated as angles so a key of 360 is a full turn) is applied after
// the rest rotation, scale multiplies the rest scale.
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationPose {
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::one();

    static AnimationPose Lerp(const AnimationPose& a, const AnimationPose& b, float t);
};

struct AnimationKey {
    // Seconds from the start of the clip.
    float time = 0.0f;
    AnimationPose pose;
    // The curve of the segment that arrives at this key.
    Ease ease = Ease::Linear;
};

// What a clip does once it has played through its last key.
enum class ClipEnd {
    Loop,         // starts again from its first key
    Hold,         // keeps its last pose until another state starts
    ReturnToRest, // starts the controller's rest state
};

struct AnimationClip {
    // In ascending time. A clip whose first key lies after 0 starts from the pose the
    // object is in when its state starts.
    std::vector<AnimationKey> keys;
    ClipEnd end = ClipEnd::Hold;

    // The time of the last key; 0 for a clip without keys.
    float Length() const { return keys.empty() ? 0.0f : keys.back().time; }
    // The pose at time t (clamped to the clip), with `from` as the pose at time 0 when
    // the clip has no key there.
    AnimationPose Sample(float t, const AnimationPose& from) const;
};

// States by name; a trigger enters the state of the same name. Shared by every animator
// of one kind of object and never changed once built.
struct AnimatorController {
    std::map<std::string, AnimationClip, std::less<>> states;
    // Entered at start, when a ReturnToRest clip ends and when the animator is disabled.
    // Empty or unknown: the rest pose, held.
    std::string restState;

    const AnimationClip* Find(std::string_view state) const;
};

} // namespace engine
