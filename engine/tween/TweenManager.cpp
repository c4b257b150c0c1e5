// The manager's lifetime, the lookup of managers and tweens, and the making of tweens.
#include "engine/tween/TweenManager.h"

#include "engine/core/AppServices.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

using detail::kNoOwner;
using detail::TweenPlug;
using detail::TweenRecord;
using detail::TweenState;

// Narrower than Resolve: a tween that is already completing gives null, so it can no longer be
// reconfigured.
TweenRecord* detail::Configurable(TweenRef ref) {
    TweenRecord* r = TweenManager::Edit(ref);
    return r && r->state == TweenState::Live ? r : nullptr;
}

TweenRecord* detail::Standalone(TweenRef ref) {
    TweenRecord* r = Configurable(ref);
    return r && r->owner == kNoOwner ? r : nullptr;
}

namespace {

std::vector<TweenManager*>& Registry() {
    static std::vector<TweenManager*> managers;
    return managers;
}
uint32_t g_nextSerial = 0;

} // namespace

TweenManager::TweenManager() {
    _app = AppServices::Current();
    // Checked before anything is registered, so a throw leaves no trace in the registry.
    if (!_app) {
        throw std::logic_error("Tweens need a running Application");
    }
    // Counts from 1, so serial 0 names no manager unless the counter wraps.
    _serial = ++g_nextSerial;
    Registry().push_back(this);
    _hook = _app->AddHook(FramePhase::Tweens, [this] {
        // Reads the time of the Application this manager belongs to, whichever one is current.
        Update(Time::StateOf(_app)->deltaTime, Time::StateOf(_app)->unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() {
    // The hook captures this, so it has to go before the manager does.
    _app->RemoveHook(_hook);
    // Unregistered before the coroutines are destroyed: a handle used by a destructor in their
    // frames then finds no manager.
    std::erase(Registry(), this);
    // Whoever still waits for a tween can never resume: end those coroutines, as the task
    // scheduler does with its waits.
    for (uint32_t i = 0; i < _used; ++i) {
        auto waiters = std::move(At(i).waiters);
        for (auto h : waiters) {
            h.destroy();
        }
    }
}

TweenManager& TweenManager::Current() {
    AppServices* app = AppServices::Current();
    if (!app) {
        throw std::logic_error("Tweens need a running Application");
    }
    return app->Get<TweenManager>();
}

// Null once the manager is destroyed, which is what lets handles outlive it.
TweenManager* TweenManager::Find(uint32_t serial) {
    for (TweenManager* m : Registry()) {
        if (m->_serial == serial) {
            return m;
        }
    }
    return nullptr;
}

TweenRecord* TweenManager::Resolve(TweenRef ref) {
    TweenManager* m = Find(ref.manager);
    // Slots from _used on were never handed out and may lie on a page that does not exist, so this
    // test must come before At.
    if (!m || ref.slot >= m->_used) {
        return nullptr;
    }
    TweenRecord& r = m->At(ref.slot);
    if (r.generation != ref.generation ||
        (r.state != TweenState::Live && r.state != TweenState::Completing)) {
        return nullptr;
    }
    return &r;
}

TweenRecord* TweenManager::Edit(TweenRef ref) {
    TweenRecord* r = Resolve(ref);
    if (r) {
        // Find cannot fail here, since Resolve has just found the same manager.
        Find(ref.manager)->Unlane(*r);
    }
    return r;
}

TweenRef TweenManager::RefOf(uint32_t slot) const {
    return {_serial, slot, At(slot).generation};
}

TweenRef TweenManager::Create(TweenPlug plug, void* target, float duration) {
    uint32_t slot;
    // A reused slot keeps its generation here, so it must have changed by the time the slot enters
    // _free, or old refs would reach the new tween.
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = _used++;
        // True only for the first slot of a new page. Records stay at their address as pages are
        // added, so the pointer stored in the entry below remains valid.
        if (slot / kPageSize >= _pages.size()) {
            _pages.push_back(std::make_unique<TweenRecord[]>(kPageSize));
        }
    }
    TweenRecord& r = At(slot);
    r.state = TweenState::Live;
    r.plug = plug;
    r.target = target;
    r.duration = std::max(duration, 0.0f);
    // While _updating is above zero the entry goes to _pending, so _active does not grow and move
    // its entries during an update.
    ActiveTween entry;
    entry.record = &r;
    entry.slot = slot;
    (_updating > 0 ? _pending : _active).push_back(std::move(entry));
    return RefOf(slot);
}

} // namespace engine
