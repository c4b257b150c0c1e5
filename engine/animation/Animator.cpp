#include "engine/animation/Animator.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    Enter(_controller ? _controller->restState : std::string());
}

void Animator::SetTrigger(std::string_view name) {
    CaptureRest();
    _last = name;
    _recent.emplace_back(name);
    if (_recent.size() > MaxRecentTriggers) {
        _recent.erase(_recent.begin());
    }
    if (_controller && _controller->Find(name)) {
        ResetTrigger(name);
        Enter(std::string(name));
        return;
    }
    if (!IsTriggerSet(name)) {
        _set.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(_set, [name](const std::string& s) { return s == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(_set.begin(), _set.end(), name) != _set.end();
}

void Animator::Awake() {
    CaptureRest();
    if (_clip) {
        Apply(_clip->Sample(_time, _from));
    }
}

void Animator::CaptureRest() {
    if (_restCaptured) {
        return;
    }
    _restCaptured = true;
    _restPosition = transform().localPosition();
    _restRotation = transform().localRotation();
    _restScale = transform().localScale();
}

void Animator::Enter(const std::string& state) {
    _state = state;
    _clip = _controller ? _controller->Find(state) : nullptr;
    if (!_clip) {
        // The plain rest pose.
        _state.clear();
    }
    SetIdle(_clip == nullptr);
    _time = 0.0f;
    _from = _pose;
    // Before the rest pose is known there is nothing to offset from; without a controller
    // the transform belongs to whoever else moves it.
    if (_restCaptured && _controller) {
        Apply(_clip ? _clip->Sample(0.0f, _from) : AnimationPose{});
    }
}

void Animator::Update() {
    if (!_clip) {
        return;
    }
    _time += Time::deltaTime() * speed;
    const float length = _clip->Length();
    if (_time < length) {
        Apply(_clip->Sample(_time, _from));
        return;
    }
    switch (_clip->end) {
    case ClipEnd::Loop:
        if (length > 0.0f) {
            // Later passes start from where the last one ended.
            _from = _clip->Sample(length, _from);
            _time = std::fmod(_time, length);
            Apply(_clip->Sample(_time, _from));
        } else {
            Apply(_clip->Sample(0.0f, _from));
        }
        return;
    case ClipEnd::Hold:
        Apply(_clip->Sample(length, _from));
        return;
    case ClipEnd::ReturnToRest:
        Apply(_clip->Sample(length, _from));
        Enter(_controller->restState);
        return;
    }
}

void Animator::OnDisable() {
    if (!_restCaptured || !_controller) {
        return;
    }
    _pose = AnimationPose{};
    Enter(_controller ? _controller->restState : std::string());
}

void Animator::Apply(const AnimationPose& pose) {
    _pose = pose;
    Transform& t = transform();
    t.SetLocalPosition(_restPosition + pose.position);
    t.SetLocalRotation(_restRotation * Quaternion::Euler(pose.rotation));
    t.SetLocalScale(Vector3::Scale(_restScale, pose.scale));
}

} // namespace engine
