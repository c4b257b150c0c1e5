/*
 * Does signed arithmetic on decimal text, with the sign kept apart from the digits. The helpers
 * work on magnitudes only; operator+ picks between adding and subtracting them by the two signs.
 * Everything relies on digits without leading zeros and on zero being non-negative, so each way of
 * making a value restores that form, and the defaulted equality can compare the fields directly.
 */
#include "game/framework/utilities/BigInteger.h"

#include <algorithm>
#include <limits>

namespace {

// a >= b as magnitudes.
bool NotLess(const std::string& a, const std::string& b) {
    // Without leading zeros the longer text is the larger number, and equal lengths compare as
    // text: "100" beats "99" by length.
    return a.size() != b.size() ? a.size() > b.size() : a >= b;
}

std::string AddMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    int carry = 0;
    // The carry keeps the loop going past the longest input: 95 + 7 pushes 2, 0 and then 1,
    // reversed to "102".
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int sum = carry;
        if (i < a.size()) {
            sum += a[a.size() - 1 - i] - '0';
        }
        if (i < b.size()) {
            sum += b[b.size() - 1 - i] - '0';
        }
        out.push_back(static_cast<char>('0' + sum % 10));
        carry = sum / 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// a - b for magnitudes with a >= b.
std::string SubtractMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // A digit less the borrow and the other digit lies between -10 and 9, so adding 10 and
        // taking the remainder gives the digit to write. 100 - 1 pushes 9, 9, 0.
        int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        out.push_back(static_cast<char>('0' + (d + 10) % 10));
    }
    // The digits are still reversed, so leading zeros stand at the back. One digit stays, so equal
    // inputs give "0".
    while (out.size() > 1 && out.back() == '0') {
        out.pop_back();
    }
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

BigInteger::BigInteger(std::int64_t value) {
    _negative = value < 0;
    // Through unsigned so that the most negative value has a magnitude.
    std::uint64_t magnitude =
        _negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    _digits = std::to_string(magnitude);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    size_t first = text.find_first_not_of('0');
    BigInteger result;
    result._digits = first == std::string_view::npos ? "0" : std::string(text.substr(first));
    // "-0" and "-000" become plain zero, equal to a default value.
    result._negative = negative && result._digits != "0";
    return result;
}

std::string BigInteger::ToString() const {
    return _negative ? "-" + _digits : _digits;
}

std::int64_t BigInteger::ToInt64() const {
    static const std::string max = std::to_string(std::numeric_limits<std::int64_t>::max());
    static const std::string minMagnitude = "9223372036854775808";
    if (!_negative) {
        return NotLess(max, _digits) ? std::stoll(_digits) : std::numeric_limits<std::int64_t>::max();
    }
    // The magnitude of the lowest value is one above the highest, so stoll could not read it; it
    // is answered before the negation below.
    if (!NotLess(minMagnitude, _digits) || _digits == minMagnitude) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return -std::stoll(_digits);
}

BigInteger BigInteger::operator+(const BigInteger& other) const {
    BigInteger result;
    if (_negative == other._negative) {
        result._digits = AddMagnitudes(_digits, other._digits);
        result._negative = _negative;
    } else if (NotLess(_digits, other._digits)) {
        result._digits = SubtractMagnitudes(_digits, other._digits);
        result._negative = _negative;
    } else {
        result._digits = SubtractMagnitudes(other._digits, _digits);
        result._negative = other._negative;
    }
    // -5 + 5 takes the sign of the left side and would otherwise end as "-0".
    if (result._digits == "0") {
        result._negative = false;
    }
    return result;
}
