#pragma once
// Named triggers without a state graph: nothing consumes a trigger, so one stays set until
// ResetTrigger. LastTrigger() and RecentTriggers() record every SetTrigger call, for tests
// and for drawing the state a character is in.
#include "engine/scene/Component.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
  public:
    static constexpr size_t MaxRecentTriggers = 32;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // The name given to the latest SetTrigger; empty before the first.
    const std::string& LastTrigger() const { return _last; }
    // The latest SetTrigger names, oldest first, at most MaxRecentTriggers.
    const std::deque<std::string>& RecentTriggers() const { return _recent; }

  private:
    std::vector<std::string> _set;
    std::deque<std::string> _recent;
    std::string _last;
};

} // namespace engine
