#pragma once
// The floating-text blocker's part of Events, with the kinds of floating message.
#include "game/framework/events/IEvent.h"

#include <cstdint>
#include <string>
#include <utility>

enum class FloatingTextType : std::int32_t { FromBelow = 0, FromAbove = 1, HideOut = 2, MoveUpAndHide = 3 };

namespace Events {

struct OnFloatingTextAnimationStart : IEvent {
    OnFloatingTextAnimationStart(FloatingTextType type, std::string message)
        : floatingTextType(type), text(std::move(message)) {}
    FloatingTextType floatingTextType;
    std::string text;
};

} // namespace Events
