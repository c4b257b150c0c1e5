#pragma once
// Plays what its triggers name: each state of its controller is a clip of transform keys.
//
// - SetTrigger(name) on a name the controller has a state for starts that state at once
//   (its clip from the beginning, also when it is the state already playing) and consumes
//   the trigger. A trigger without a state, or on an animator without a controller, stays
//   set until ResetTrigger: nothing consumes it.
// - A clip loops, or plays once and holds its last pose or returns to the rest state (see
//   AnimationClip and AnimatorController).
// - The clip drives the local transform of the animator's own object, as offsets from the
//   rest pose: the local position, rotation and scale the object had when the animator
//   first woke up (or was first triggered, if earlier); build the object before that.
//   Nothing else should move that object: put the animator on a child of whatever tweens
//   move (a walk on the model under a character, not on the character).
// - Clips advance in the Update phase by the scaled delta time times speed. When the
//   animator stops being active and enabled it goes back to the rest state, starting from
//   the rest pose, so a pooled object comes back clean. An animator without a controller
//   only records triggers and never touches its transform.
// LastTrigger() and RecentTriggers() record every SetTrigger call, for tests and for drawing
// the state a character is in.
#include "engine/animation/AnimationClip.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
  public:
    static constexpr size_t MaxRecentTriggers = 32;

    Animator() { SetIdle(true); }

    float speed = 1.0f;

    // Starts the controller's rest state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // The name given to the latest SetTrigger; empty before the first.
    const std::string& LastTrigger() const;
    // The latest SetTrigger names, oldest first, at most MaxRecentTriggers.
    const std::vector<std::string>& RecentTriggers() const;

    // The state playing; empty for the plain rest pose.
    const std::string& CurrentState() const;
    // Seconds played of the current state's clip (not wrapped for a loop).
    float StateTime() const { return _play ? _play->time : 0.0f; }
    // The offsets from the rest pose applied last.
    const AnimationPose& CurrentPose() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    // What a clip or a trigger needs. Made the first time one comes and then kept: most
    // animators (six on every pooled banknote, one of them shown) never play, and stay small.
    struct Playing {
        const AnimationClip* clip = nullptr;
        std::string state;
        float time = 0.0f;
        // The pose at time 0 for a clip without a key there.
        AnimationPose from;
        AnimationPose pose;
        std::vector<std::string> set;
        // A vector, not a deque: an empty deque already holds a 512-byte block.
        std::vector<std::string> recent;
        std::string last;
    };

    Playing& Play();
    void CaptureRest();
    void Enter(const std::string& state);
    void Apply(const AnimationPose& pose);

    std::shared_ptr<const AnimatorController> _controller;
    std::unique_ptr<Playing> _play;

    bool _restCaptured = false;
    Vector3 _restPosition;
    Quaternion _restRotation;
    Vector3 _restScale = Vector3::one();
};

} // namespace engine
