#pragma once
// The audio output of one Application (Application::Get<Audio>() or Audio::Instance()).
// It plays through a built-in HeadlessAudioDevice until a backend sets its own device, and
// advances the device once per frame from an Input-phase hook with the unscaled frame time.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudioDevice.h"

namespace engine {

class AppServices;

class Audio {
  public:
    // Installs the frame hook on the current Application.
    Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    // The current Application's audio; throws std::logic_error without one.
    static Audio& Instance();

    AudioDevice& device() { return _device ? *_device : _headless; }
    // The device is kept by the caller and must outlive the Application. Set it before any
    // source plays: voices already started stay on the device that started them. Null
    // restores the built-in silent device.
    void SetDevice(AudioDevice* device) { _device = device; }
    HeadlessAudioDevice& headless() { return _headless; }

  private:
    AppServices* _app = nullptr;
    int _hook = 0;
    HeadlessAudioDevice _headless;
    AudioDevice* _device = nullptr;
};

} // namespace engine
