/*
 * Turns handle calls into changes on the tween's record, resolving the ref anew each time so that
 * a stale handle finds nothing and does nothing. Settings that a sequence takes over go through
 * Standalone, which refuses its members; id and callbacks go through Configurable, which accepts
 * them.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>

namespace engine {

using detail::Configurable;
using detail::Standalone;
using detail::TweenRecord;

bool TweenHandle::IsActive() const {
    // Uses Resolve rather than Edit, so asking does not unlane the tween. A tween that is still
    // completing counts as active.
    return TweenManager::Resolve(_ref) != nullptr;
}

void TweenHandle::Kill(bool complete) const {
    if (TweenManager* m = TweenManager::Find(_ref.manager)) {
        m->Kill(_ref, complete);
    }
}

void TweenHandle::SetDelayImpl(float seconds) const {
    if (TweenRecord* r = Standalone(_ref); r && !r->started) {
        r->delay = std::max(seconds, 0.0f);
    }
}

void TweenHandle::SetLoopsImpl(int loops, LoopType type) const {
    if (TweenRecord* r = Standalone(_ref)) {
        // Any negative count becomes -1 and zero becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        r->loops = loops < 0 ? -1 : std::max(loops, 1);
        r->loopType = type;
    }
}

void TweenHandle::SetIdImpl(std::string id) const {
    if (TweenRecord* r = Configurable(_ref)) {
        r->id = std::move(id);
    }
}

void TweenHandle::SetUpdateImpl(bool unscaled) const {
    if (TweenRecord* r = Standalone(_ref)) {
        r->unscaled = unscaled;
    }
}

void TweenHandle::SetCallbackImpl(Callback which, std::function<void()> fn) const {
    TweenRecord* r = Configurable(_ref);
    if (!r) {
        return;
    }
    switch (which) {
    case Callback::Start:
        r->onStart = std::move(fn);
        break;
    case Callback::Update:
        r->onUpdate = std::move(fn);
        // Must change together with onUpdate; setting an empty function clears the flag too.
        r->hasOnUpdate = static_cast<bool>(r->onUpdate);
        break;
    case Callback::Complete:
        r->onComplete = std::move(fn);
        break;
    case Callback::Kill:
        r->onKill = std::move(fn);
        break;
    }
}

} // namespace engine
