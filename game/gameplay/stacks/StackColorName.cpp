/*
 * Translates colours to and from text by searching one table, so a colour added to the enum needs
 * a row here too.
 */
#include "game/gameplay/stacks/StackColorName.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<StackColor, std::string_view>, 7> Members{{
    {StackColor::Red, "Red"},
    {StackColor::Blue, "Blue"},
    {StackColor::Purple, "Purple"},
    {StackColor::Orange, "Orange"},
    {StackColor::Green, "Green"},
    {StackColor::Yellow, "Yellow"},
    {StackColor::Default, "Default"},
}};

} // namespace

std::string StackColorName(StackColor color) {
    for (const auto& [value, name] : Members) {
        if (value == color) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(color));
}

std::optional<StackColor> StackColorFromName(std::string_view name) {
    for (const auto& [value, memberName] : Members) {
        // The match is exact, case included: "red" finds nothing.
        if (memberName == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<StackColor> StackColorFromNumber(long long number) {
    for (const auto& [value, name] : Members) {
        // Widening the member instead of narrowing the number keeps large input from wrapping:
        // 4294967306 cast to a 32-bit int would be 10, which is Red.
        if (static_cast<long long>(value) == number) {
            return value;
        }
    }
    return std::nullopt;
}
