#include "engine/animation/Animator.h"

#include <algorithm>

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    _last = name;
    _recent.emplace_back(name);
    if (_recent.size() > MaxRecentTriggers) {
        _recent.pop_front();
    }
    if (!IsTriggerSet(name)) {
        _set.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(_set, [name](const std::string& s) { return s == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(_set.begin(), _set.end(), name) != _set.end();
}

} // namespace engine
