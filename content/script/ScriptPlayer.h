#pragma once
// Plays a parsed input script into the current Application, a frame at a time: call
// BeforeFrame(dt) before each Application::Tick(dt). Taps go through the touch layer like a
// finger (pressed in one frame, released in the next); waits count the frames' game time.
// A tap whose target cannot be found (no board cell, no button with that label under its
// own centre) stops the script with an error naming its line.
#include "content/script/InputScript.h"

#include <optional>
#include <vector>

namespace content::script {

class ScriptPlayer {
  public:
    explicit ScriptPlayer(std::vector<ScriptAction> actions) : _actions(std::move(actions)) {}

    void BeforeFrame(float dt);
    // Every action has run (the last tap released), or one failed.
    bool Finished() const { return _failed || (_next >= _actions.size() && !_held); }
    const std::optional<ScriptError>& error() const { return _error; }

  private:
    std::optional<engine::Vector2> Target(const ScriptAction& action);

    std::vector<ScriptAction> _actions;
    std::size_t _next = 0;
    double _waitedMs = 0;
    std::optional<engine::Vector2> _held;
    std::optional<ScriptError> _error;
    bool _failed = false;
};

} // namespace content::script
