/*
 * Formats a number and hands the text to the base class. SetCurrent stores the float, wraps it in
 * a Shown value that records whether it counts as whole, and passes that to Plain or, when Format
 * is set, to Compose, which calls FormatItem for each placeholder. UpdateValue drives the same
 * SetCurrent from a tween, so a counting number and one set at once take the same path.
 */
#include "game/framework/utilities/NumberAnimatedTMP_Text.h"

#include "engine/tween/Tweens.h"
#include "game/framework/utilities/Exceptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {
// 2^31 is exact as a float, but the largest 32-bit integer, 2147483647, is not. SetCurrent
// therefore tests against this with a strict less-than at the upper end.
constexpr float WholeNumberLimit = 2147483648.0f;

// The number to show: a float, or a whole number when rounded.
struct Shown {
    // Holds a widened float, or the truncated number when whole is set.
    double value;
    bool whole;
};

std::string ShortestFloat(float value) {
    std::array<char, 48> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), ec == std::errc() ? end : buffer.data());
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

// value with decimals digits after the point, a half rounded away from zero (2.5 -> "3",
// 2.25 -> "2.3"), worked on the exact decimal expansion of the double.
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return ShortestFloat(static_cast<float>(value));
    }
    // 1074 places hold every double's expansion exactly, so nothing is rounded here.
    std::array<char, 1100 + std::numeric_limits<double>::max_exponent10> buffer{};
    // The sign is left out here and put back at the end, so the rounding below works on digits
    // alone and moves away from zero for negative numbers too.
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::fixed, 1074);
    if (ec != std::errc()) {
        return {};
    }
    std::string_view exact(buffer.data(), static_cast<size_t>(end - buffer.data()));
    size_t point = exact.find('.');
    std::string digits(exact.substr(0, point));
    digits.append(exact.substr(point + 1, static_cast<size_t>(decimals)));
    // Looks at the first digit that was cut off. For 2.25 with one decimal the digits are "22" and
    // the cut digit is 5, giving "23" and then "2.3". The index stays inside the text as long as
    // decimals is below 1074; FormatItem passes at most 99.
    if (exact[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        // Every digit was a 9, so the number grows by one place: 9.99 with one decimal goes from
        // "99" to "100", which becomes "10.0".
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    if (decimals > 0) {
        // Counted from the right, so the point is still in the right place after a carry has added
        // a digit.
        digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    }
    // signbit also sees a negative zero and values that round to zero: -0.001 with two decimals
    // gives "-0.00".
    return std::signbit(value) ? "-" + digits : digits;
}

std::string WithSeparators(std::string fixed) {
    size_t start = fixed[0] == '-' ? 1 : 0;
    size_t point = fixed.find('.');
    size_t intEnd = point == std::string::npos ? fixed.size() : point;
    // Works from right to left, so an insertion does not move the positions still to be visited.
    // "1234567.00" gets a comma at 4, then at 1: "1,234,567.00". Starting after the sign keeps
    // "-123" from becoming "-,123".
    for (size_t i = intEnd; i > start + 3; i -= 3) {
        fixed.insert(i - 3, 1, ',');
    }
    return fixed;
}

std::string Plain(const Shown& n) {
    return n.whole ? Fixed(n.value, 0) : ShortestFloat(static_cast<float>(n.value));
}

[[noreturn]] void Unsupported(std::string_view itemFormat) {
    throw FormatException(std::string(itemFormat));
}

// One format item's number.
std::string FormatItem(const Shown& n, std::string_view itemFormat) {
    if (itemFormat.empty()) {
        return Plain(n);
    }
    // Clears the bit that separates lower from upper case in ASCII, so "f2" and "F2" mean the
    // same.
    char kind = static_cast<char>(itemFormat[0] & ~0x20);
    std::optional<int> digits;
    if (itemFormat.size() > 1) {
        int d = 0;
        auto [ptr, ec] = std::from_chars(itemFormat.data() + 1, itemFormat.data() + itemFormat.size(), d);
        // The digits must run to the end of the specifier, so "F2x" is rejected as well as "F100".
        if (ec != std::errc() || ptr != itemFormat.data() + itemFormat.size() || d < 0 || d > 99) {
            Unsupported(itemFormat);
        }
        digits = d;
    }
    switch (kind) {
    case 'F':
        return Fixed(n.value, digits.value_or(2));
    case 'N':
        return WithSeparators(Fixed(n.value, digits.value_or(2)));
    case 'D': {
        // Whole digits need a whole number.
        if (!n.whole) {
            Unsupported(itemFormat);
        }
        // Padding is done without the sign, which does not count towards the width: -7 with D3
        // gives "-007".
        std::string text = Fixed(std::fabs(n.value), 0);
        if (digits && text.size() < static_cast<size_t>(*digits)) {
            text.insert(0, static_cast<size_t>(*digits) - text.size(), '0');
        }
        return n.value < 0 ? "-" + text : text;
    }
    default:
        Unsupported(itemFormat);
    }
}

std::string Compose(const std::string& format, const Shown& n) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are handled before placeholders, so "{{0}" gives the text "{0}" and not
        // the number.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i);
            std::string_view item(format.data() + i + 1, close == std::string::npos ? 0 : close - i - 1);
            // Anything but argument 0, such as "{1}" or a brace that is never closed, is not an
            // error: the brace is copied and the scan goes on with the next character.
            if (close != std::string::npos && (item == "0" || item.starts_with("0:"))) {
                out += FormatItem(n, item.size() > 2 ? item.substr(2) : std::string_view{});
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}
} // namespace

void NumberAnimatedTMP_Text::SetCurrent(float current, bool roundToInt) {
    _current = current;
    Shown shown{current, false};
    if (roundToInt) {
        // A cast of a float outside the 32-bit range is undefined; beyond it the whole
        // number is shown as it is.
        bool fits = current >= -WholeNumberLimit && current < WholeNumberLimit;
        // 3.9 is shown as 3 and -3.9 as -3. Going through the integer also drops the sign of zero,
        // so -0.5 shows "0" and not "-0". NaN fails both comparisons and reaches trunc unchanged.
        shown = {fits ? static_cast<double>(static_cast<std::int32_t>(current)) : std::trunc(current), true};
    }
    SetText(Format.empty() ? Plain(shown) : Compose(Format, shown));
}

void NumberAnimatedTMP_Text::UpdateValue(float to, float duration, bool roundToInt) {
    // Above the limit roundToInt is ignored. A target of exactly 2^31 still counts up.
    if (to > WholeNumberLimit) {
        SetCurrent(to, true);
        return;
    }
    // Each step stores the unrounded float in _current, so truncating the shown text does not
    // disturb the count. Both callbacks hold a bare this pointer, so the tween may run only while
    // this object exists.
    engine::Tweens::To([this] { return _current; },
                       [this, roundToInt](float v) { SetCurrent(v, roundToInt); }, to, duration);
}
