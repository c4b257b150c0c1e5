#include "engine/audio/Audio.h"

#include "engine/core/Application.h"

#include <cassert>

namespace engine {

Audio::Audio() : _app(Application::Current()) {
    if (_app) {
        _hook =
            _app->AddHook(FramePhase::Input, [this] { device().Advance(_app->time().unscaledDeltaTime); });
    }
}

Audio::~Audio() {
    if (_app) {
        _app->RemoveHook(_hook);
    }
}

Audio& Audio::Instance() {
    assert(Application::Current() && "no application");
    return Application::Current()->Get<Audio>();
}

} // namespace engine
