/*
 * Shortens an amount by finding the first step it exceeds, dividing by that step's divisor and
 * appending its suffix. The quotient is rounded as decimal text in TwoDecimals, not by float
 * arithmetic.
 */
#include "game/gameplay/coin/FormatBigInt.h"

#include <charconv>
#include <clocale>

namespace {

struct Step {
    std::int64_t above;
    float divisor;
    const char* suffix;
};

// Must stay ordered from largest to smallest, because the first match wins; with K first, every
// amount above 999 would end in K.
constexpr Step Steps[] = {
    {999'999'999'999'999'999, 1e18f, "Sx"},
    {999'999'999'999'999, 1e15f, "QT"},
    {999'999'999'999, 1e12f, "T"},
    {999'999'999, 1e9f, "B"},
    {999'999, 1e6f, "M"},
    {999, 1e3f, "K"},
};

// "0.##": the float's shortest decimal digits rounded to two decimals, halves away from
// zero, trailing zeros and a bare separator dropped. Rounding the digits rather than the
// binary value keeps 1.005 from showing as 1.
std::string TwoDecimals(float value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string digits(buffer, written.ptr);
    std::string sign;
    if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    // Only the third decimal decides. For 1.005 the fraction is "005", so "100" hundredths are
    // carried up to "101", giving "1.01".
    const bool up = fraction.size() > 2 && fraction[2] >= '5';
    // Cuts or pads to exactly two digits, so "5" becomes "50" and the last two characters of
    // hundredths are always the fraction.
    fraction.resize(2, '0');
    // Hundredths as one decimal string, carried by hand.
    std::string hundredths = whole + fraction;
    if (up) {
        size_t i = hundredths.size();
        while (i > 0 && hundredths[i - 1] == '9') {
            hundredths[--i] = '0';
        }
        // The carry ran through every digit: 999.999 has hundredths "99999", which become "100000"
        // and so "1000".
        if (i == 0) {
            hundredths.insert(hundredths.begin(), '1');
        } else {
            ++hundredths[i - 1];
        }
    }
    whole = hundredths.substr(0, hundredths.size() - 2);
    fraction = hundredths.substr(hundredths.size() - 2);
    // "50" shrinks to "5", and "00" to nothing, in which case no separator is written.
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (fraction.empty()) {
        return sign + whole;
    }
    const std::lconv* conv = std::localeconv();
    std::string point = conv && conv->decimal_point && *conv->decimal_point ? conv->decimal_point : ".";
    return sign + whole + point + fraction;
}

} // namespace

std::string FormatBigInt::LongToBigInt(std::int64_t number) {
    for (const Step& step : Steps) {
        // Strictly greater, so 999 stays plain and 1000 gives "1K". Negative amounts match no step
        // and are written in full.
        if (number > step.above) {
            return TwoDecimals(static_cast<float>(number) / step.divisor) + step.suffix;
        }
    }
    return std::to_string(number);
}
