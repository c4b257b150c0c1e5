#include "engine/audio/Audio.h"

#include "engine/core/Application.h"

#include <stdexcept>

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
    Application* app = Application::Current();
    if (!app) {
        throw std::logic_error("Audio needs a running Application");
    }
    return app->Get<Audio>();
}

} // namespace engine
