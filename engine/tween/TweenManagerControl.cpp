// Kills, completes and queries of running tweens, and waits for their end.
#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenRecord.h"

#include <vector>

namespace engine {

using detail::kNoOwner;
using detail::TweenRecord;
using detail::TweenState;

// Ends and queries tweens by walking both _active and _pending, so one created during an update is
// found before it is merged. The bulk calls gather references first and then end each through
// Kill(TweenRef), because the callbacks that run on the way may change either list. Tweens owned
// by a sequence are passed over, except by AddWaiter.
size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (const auto* list : {&_active, &_pending}) {
        for (const ActiveTween& active : *list) {
            const TweenRecord& r = *active.record;
            if (r.owner == kNoOwner && (r.state == TweenState::Live || r.state == TweenState::Completing)) {
                ++n;
            }
        }
    }
    return n;
}

void TweenManager::Kill(TweenRef ref, bool complete) {
    TweenRecord* r = Resolve(ref);
    // A tween running its OnComplete is in Completing, so a Kill from that callback does nothing
    // and cannot complete it twice.
    if (!r || ref.manager != _serial || r->owner != kNoOwner || r->state != TweenState::Live) {
        return;
    }
    Unlane(*r);
    if (complete) {
        CompleteSlot(ref.slot);
    } else {
        Remove(ref.slot);
    }
}

void TweenManager::Complete(TweenRef ref) {
    Kill(ref, true);
}

template <typename Match> int TweenManager::KillMatching(Match match, bool complete) {
    std::vector<TweenRef> found;
    for (const auto* list : {&_active, &_pending}) {
        for (const ActiveTween& active : *list) {
            const TweenRecord& r = *active.record;
            if (r.state == TweenState::Live && r.owner == kNoOwner && match(r)) {
                found.push_back(RefOf(active.slot));
            }
        }
    }
    // Callbacks of one may end others; each is looked up again.
    int count = 0;
    for (TweenRef ref : found) {
        // One ended by an earlier match's callback is not counted: if ending the first of three
        // also kills the second, the result is 2.
        if (Resolve(ref)) {
            Kill(ref, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    return KillMatching([id](const TweenRecord& r) { return r.id == id; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Reset leaves target null, so a null argument would match every tween that has none.
    if (!target) {
        return 0;
    }
    return KillMatching([target](const TweenRecord& r) { return r.target == target; }, complete);
}

int TweenManager::Complete(std::string_view id) {
    return Kill(id, true);
}

bool TweenManager::IsTweening(std::string_view id) const {
    for (const auto* list : {&_active, &_pending}) {
        for (const ActiveTween& active : *list) {
            const TweenRecord& r = *active.record;
            if (r.state == TweenState::Live && r.owner == kNoOwner && r.id == id) {
                return true;
            }
        }
    }
    return false;
}

bool TweenManager::AddWaiter(TweenRef ref, std::coroutine_handle<> h) {
    TweenRecord* r = Resolve(ref);
    if (!r || ref.manager != _serial) {
        return false;
    }
    // A sequence's child is accepted too: RenderSequence resumes its waiters when it finishes,
    // otherwise Remove does.
    r->waiters.push_back(h);
    return true;
}

} // namespace engine
