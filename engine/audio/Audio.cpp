/*
 * Adds an Input-phase hook to the current application that advances whichever device is active
 * when it runs, and removes it on destruction; without an application there is no hook and
 * Instance throws.
 */
#include "engine/audio/Audio.h"

#include "engine/core/AppServices.h"
#include "engine/time/Time.h"

#include <stdexcept>

namespace engine {

Audio::Audio() : _app(AppServices::Current()) {
    if (_app) {
        _hook = _app->AddHook(FramePhase::Input,
                              [this] { device().Advance(Time::StateOf(_app)->unscaledDeltaTime); });
    }
}

Audio::~Audio() {
    if (_app) {
        _app->RemoveHook(_hook);
    }
}

Audio& Audio::Instance() {
    AppServices* app = AppServices::Current();
    if (!app) {
        throw std::logic_error("Audio needs a running Application");
    }
    return app->Get<Audio>();
}

} // namespace engine
