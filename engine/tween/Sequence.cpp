/*
 * Forwards each building step to the manager that owns the sequence, looked up again by serial on
 * every call. If that manager is gone the step is dropped, and the handle is still returned so a
 * chain of calls carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Only the sequence's manager is looked up here; the added tween's ref is passed on unchecked.
void Add(TweenRef sequence, const TweenHandle& tween, TweenManager::Place place, float at) {
    if (TweenManager* m = TweenManager::Find(sequence.manager)) {
        m->AddToSequence(sequence, tween.ref(), place, at);
    }
}
} // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
    Add(_ref, tween, TweenManager::Place::Append, 0.0f);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Add(_ref, tween, TweenManager::Place::Join, 0.0f);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    Add(_ref, tween, TweenManager::Place::Insert, time);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* m = TweenManager::Find(_ref.manager)) {
        m->AddInterval(_ref, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenManager* m = TweenManager::Find(_ref.manager)) {
        m->AddCallback(_ref, std::move(callback));
    }
    return *this;
}

} // namespace engine
