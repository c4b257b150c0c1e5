#pragma once
// Keys that went down this frame, for one Application (Application::Get<Keyboard>() or
// Keyboard::Instance()). A key injected by the backend or a test counts as down from the
// Keyboard's next Input-phase hook until the Input phase of the frame after.
#include "engine/input/Key.h"

#include <bitset>
#include <vector>

namespace engine {

class AppServices;

class Keyboard {
  public:
    // Installs the Input-phase hook on the current Application.
    Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    ~Keyboard();

    // The current Application's keyboard; throws std::logic_error without one.
    static Keyboard& Instance();

    bool GetKeyDown(Key key) const;
    void InjectKeyDown(Key key);

  private:
    void OnInput();

    AppServices* _app = nullptr;
    int _hook = 0;
    std::vector<Key> _injected;
    std::bitset<static_cast<size_t>(Key::Count)> _down;
};

} // namespace engine
