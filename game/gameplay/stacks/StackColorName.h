#pragma once
// The member name of a colour ("Red"), or its number for a value that is not a member;
// for log lines.
#include "game/gameplay/stacks/StackColor.h"

#include <optional>
#include <string>
#include <string_view>

std::string StackColorName(StackColor color);
// The colour of a member name or of a member's number; nothing for any other.
std::optional<StackColor> StackColorFromName(std::string_view name);
std::optional<StackColor> StackColorFromNumber(long long number);
