/*
 * Writes tween settings straight into the record behind the handle, skipping the write when the
 * record may not be changed, and returns the handle either way.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

using detail::Configurable;
using detail::Standalone;
using detail::TweenRecord;

Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Configurable(_ref)) {
        r->ease = ease;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = Configurable(_ref); r && !r->prepared) {
        r->relative = relative;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenRecord* r = Standalone(_ref); r && !r->started) {
        r->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::From() {
    // Configurable serves as the check that the tween is live; like any Edit, it also unlanes the
    // record before From runs.
    if (TweenManager* m = TweenManager::Find(_ref.manager); m && Configurable(_ref)) {
        m->From(_ref);
    }
    return *this;
}

} // namespace engine
