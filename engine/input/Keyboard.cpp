/*
 * Collects injected keys in a queue and turns them into bits that last one frame. OnInput clears
 * the old bits before setting the new ones, so a key injected after the hook has run waits for the
 * next Input phase.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/AppServices.h"

#include <stdexcept>

namespace engine {

Keyboard::Keyboard() : _app(AppServices::Current()) {
    if (_app) {
        _hook = _app->AddHook(FramePhase::Input, [this] { OnInput(); });
    }
}

Keyboard::~Keyboard() {
    if (_app) {
        _app->RemoveHook(_hook);
    }
}

Keyboard& Keyboard::Instance() {
    AppServices* app = AppServices::Current();
    if (!app) {
        throw std::logic_error("The keyboard needs a running Application");
    }
    return app->Get<Keyboard>();
}

bool Keyboard::GetKeyDown(Key key) const {
    auto i = static_cast<size_t>(key);
    return i < _down.size() && _down.test(i);
}

void Keyboard::InjectKeyDown(Key key) {
    // Leaving out None and Count keeps each queued value a valid bit index; bitset::set throws
    // past the end.
    if (key > Key::None && key < Key::Count) {
        _injected.push_back(key);
    }
}

void Keyboard::OnInput() {
    _down.reset();
    for (Key k : _injected) {
        _down.set(static_cast<size_t>(k));
    }
    _injected.clear();
}

} // namespace engine
