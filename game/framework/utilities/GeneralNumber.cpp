/*
 * Turns a float into text by letting std::to_chars find the shortest digits in scientific form,
 * then taking that form apart into sign, bare digits and exponent. The exponent alone decides
 * whether the digits are laid out again with an exponent, as a leading-zero fraction or as an
 * ordinary number.
 */
#include "game/framework/utilities/GeneralNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

std::string GeneralNumber(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::array<char, 64> buffer{};
    auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    if (ec != std::errc()) {
        return {};
    }
    // "d.ddde+XX": the digits and the exponent of the leading one.
    std::string_view sci(buffer.data(), static_cast<size_t>(end - buffer.data()));
    const size_t e = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    std::string out = negative ? "-" : "";
    // Zero leaves here with its sign kept, so -0.0f gives "-0".
    if (value == 0.0f) {
        return out + "0";
    }
    // 1e15f gives "1E+15" while 1e14f is written out in full; 0.0001f has exponent -4 and stays
    // "0.0001".
    if (exponent >= 15 || exponent < -4) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        out += magnitude < 10 ? "0" : "";
        out += std::to_string(magnitude);
        return out;
    }
    // For 0.0025f the digits are "25" and the exponent -3, so two zeros go between the point and
    // the digits: "0.0025".
    if (exponent < 0) {
        return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    // Count of digits before the point. 250 has digits "25" and exponent 2, so whole is 3 and one
    // zero is padded; 1234.5 has whole 4 and is split after "1234".
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        return out + digits + std::string(whole - digits.size(), '0');
    }
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}
