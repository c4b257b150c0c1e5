// Building sequences: tweens, intervals and callbacks placed in them.
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {

using detail::kNoOwner;
using detail::TweenPlug;
using detail::TweenRecord;
using detail::TweenState;

// Places children, gaps and callbacks on a sequence's timeline. The items stay sorted by start,
// and upper_bound puts a new one after those with an equal start, so ties play in the order they
// were added. The duration doubles as the append point, while lastStart is where the next Join
// lands. An added child gets an owner, and from then on the sequence drives, removes and frees it.
void TweenManager::AddToSequence(TweenRef sequence, TweenRef child, Place place, float at) {
    TweenRecord* s = Resolve(sequence);
    TweenRecord* c = Resolve(child);
    bool ok = s && c && sequence.manager == _serial && child.manager == _serial &&
              s->plug == TweenPlug::Sequence && s->state == TweenState::Live &&
              c->state == TweenState::Live && c->owner == kNoOwner && sequence.slot != child.slot;
    // A sequence cannot hold one of its own holders.
    for (uint32_t o = ok ? s->owner : kNoOwner; ok && o != kNoOwner; o = At(o).owner) {
        ok = o != child.slot;
    }
    if (!ok) {
        Log::Warning(
            "Tween: only a running tween that is in no sequence yet can be added to a running sequence");
        return;
    }
    // Appending 1 s and then 2 s gives starts 0 and 1 and a duration of 3; a Join then starts at
    // 1.
    double start = place == Place::Append ? s->duration
                   : place == Place::Join ? s->lastStart
                                          : std::max(at, 0.0f);
    Unlane(*c);
    c->owner = sequence.slot;
    // Sends UpdateGeneral into the branch that checks owner, so the child is not also stepped on
    // its own.
    c->snapDuration = -1.0f;
    // Otherwise Startup would change the duration after its span had fixed the timeline.
    c->speedBased = false;
    c->unscaled = false;
    if (c->loops < 0) {
        c->loops = 1;
    }
    auto it = std::upper_bound(s->items.begin(), s->items.end(), start,
                               [](double t, const detail::SequenceItem& item) { return t < item.start; });
    s->items.insert(it, detail::SequenceItem{start, -1.0, child.slot, -1});
    // A child at 1 with delay 0.5, duration 1 and 2 loops ends at 3.5.
    s->duration = static_cast<float>(std::max(static_cast<double>(s->duration), start + Span(*c)));
    s->lastStart = start;
    _dirty = true;
}

void TweenManager::AddInterval(TweenRef sequence, float seconds) {
    TweenRecord* s = Resolve(sequence);
    if (s && s->plug == TweenPlug::Sequence && s->state == TweenState::Live) {
        // lastStart is unchanged, so a Join after the gap still lands beside the previous item.
        s->duration += std::max(seconds, 0.0f);
    }
}

void TweenManager::AddCallback(TweenRef sequence, std::function<void()> callback) {
    TweenRecord* s = Resolve(sequence);
    if (!s || s->plug != TweenPlug::Sequence || s->state != TweenState::Live) {
        return;
    }
    double at = s->duration;
    s->callbacks.push_back(std::move(callback));
    auto it = std::upper_bound(s->items.begin(), s->items.end(), at,
                               [](double t, const detail::SequenceItem& item) { return t < item.start; });
    s->items.insert(it, detail::SequenceItem{at, -1.0, 0, static_cast<int>(s->callbacks.size() - 1)});
    s->lastStart = at;
}

} // namespace engine
