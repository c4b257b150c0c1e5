/*
 * Turns triggers into motion: SetTrigger looks up a state, Enter makes its clip current, and
 * Update advances the time and hands each sampled pose to Apply, which writes the transform. Poses
 * are offsets from a rest pose that CaptureRest stores once, so nothing may be applied before
 * that. The pose applied last is remembered, and the next state starts from it.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Must follow the assignment directly: the clip pointer in _play may belong to the controller
    // just released, and Enter replaces it.
    Enter(_controller ? _controller->restState : std::string());
}

const std::string& Animator::LastTrigger() const {
    static const std::string none;
    return _play ? _play->last : none;
}

const std::vector<std::string>& Animator::RecentTriggers() const {
    static const std::vector<std::string> none;
    return _play ? _play->recent : none;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return _play ? _play->state : none;
}

const AnimationPose& Animator::CurrentPose() const {
    static const AnimationPose rest;
    return _play ? _play->pose : rest;
}

Animator::Playing& Animator::Play() {
    if (!_play) {
        _play = std::make_unique<Playing>();
    }
    return *_play;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger can arrive before Awake, and Enter applies a pose only once the rest pose is
    // known.
    CaptureRest();
    Playing& play = Play();
    play.last = name;
    play.recent.emplace_back(name);
    if (play.recent.size() > MaxRecentTriggers) {
        play.recent.erase(play.recent.begin());
    }
    if (_controller && _controller->Find(name)) {
        // The same name may still be set from a time when the controller had no such state.
        ResetTrigger(name);
        Enter(std::string(name));
        return;
    }
    if (!IsTriggerSet(name)) {
        play.set.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (_play) {
        std::erase_if(_play->set, [name](const std::string& s) { return s == name; });
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return _play && std::find(_play->set.begin(), _play->set.end(), name) != _play->set.end();
}

void Animator::Awake() {
    CaptureRest();
    if (_play && _play->clip) {
        // Shows a state entered before the rest pose was known, when Enter could not apply it.
        Apply(_play->clip->Sample(_play->time, _play->from));
    }
}

void Animator::CaptureRest() {
    // A second capture could take an animated pose for the rest pose, and every later offset would
    // add to it.
    if (_restCaptured) {
        return;
    }
    _restCaptured = true;
    _restPosition = transform().localPosition();
    _restRotation = transform().localRotation();
    _restScale = transform().localScale();
}

void Animator::Enter(const std::string& state) {
    const AnimationClip* clip = _controller ? _controller->Find(state) : nullptr;
    SetIdle(clip == nullptr);
    // Without a clip and never played: already the plain rest pose, with nothing to keep.
    if (clip || _play) {
        Playing& play = Play();
        play.clip = clip;
        if (clip) {
            play.state = state;
        } else {
            // The plain rest pose.
            play.state.clear();
        }
        play.time = 0.0f;
        // A clip without a key at 0 blends on from the pose now shown instead of jumping.
        play.from = play.pose;
    }
    // Before the rest pose is known there is nothing to offset from; without a controller
    // the transform belongs to whoever else moves it.
    if (_restCaptured && _controller) {
        Apply(clip ? clip->Sample(0.0f, _play->from) : AnimationPose{});
    }
}

void Animator::Update() {
    if (!_play || !_play->clip) {
        return;
    }
    Playing& play = *_play;
    const AnimationClip& clip = *play.clip;
    play.time += Time::deltaTime() * speed;
    const float length = clip.Length();
    if (play.time < length) {
        Apply(clip.Sample(play.time, play.from));
        return;
    }
    switch (clip.end) {
    case ClipEnd::Loop:
        if (length > 0.0f) {
            // Later passes start from where the last one ended.
            play.from = clip.Sample(length, play.from);
            // Keeps the overshoot, so a 0.5 s loop that reaches 0.6 s goes on at 0.1 s. A zero
            // length would make fmod return NaN, hence the other branch.
            play.time = std::fmod(play.time, length);
            Apply(clip.Sample(play.time, play.from));
        } else {
            Apply(clip.Sample(0.0f, play.from));
        }
        return;
    case ClipEnd::Hold:
        Apply(clip.Sample(length, play.from));
        return;
    case ClipEnd::ReturnToRest:
        // The last key is applied first so that Enter takes it as the starting pose of the rest
        // clip. Without a rest clip, Enter puts the plain rest pose over it at once.
        Apply(clip.Sample(length, play.from));
        Enter(_controller->restState);
        return;
    }
}

void Animator::OnDisable() {
    if (!_restCaptured || !_controller) {
        return;
    }
    if (_play) {
        // Cleared before Enter copies it into `from`; otherwise the rest clip would start from the
        // pose in which the object was switched off.
        _play->pose = AnimationPose{};
    }
    Enter(_controller ? _controller->restState : std::string());
}

void Animator::Apply(const AnimationPose& pose) {
    // Only a played animator has a pose other than the rest one to remember.
    if (_play) {
        _play->pose = pose;
    }
    Transform& t = transform();
    // Each offset is applied to the stored rest values, not to the current transform, so frames do
    // not accumulate: a rest scale of 2 with a key of 1.5 stays at 3.
    t.SetLocalPosition(_restPosition + pose.position);
    t.SetLocalRotation(_restRotation * Quaternion::Euler(pose.rotation));
    t.SetLocalScale(Vector3::Scale(_restScale, pose.scale));
}

} // namespace engine
