/*
 * Converts floats to and from JSON and fixes the settings with which every JSON value is dumped.
 * Float and FloatText both start from the shortest decimal digits of the 32-bit value, one
 * yielding a JSON value and the other finished text. ReadFloat accepts what either of them
 * produces once it is parsed.
 */
#include "game/framework/utilities/JsonHelper.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

std::string JsonHelper::Dump(const nlohmann::ordered_json& json) {
    // The replace handler matters: with the library's default handler, invalid UTF-8 would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json JsonHelper::Float(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The shortest decimal of the float, held as the double nearest to it, which the
    // writer prints with the same digits.
    char buffer[32];
    // For 0.1f the buffer holds "0.1" and nearest becomes the double 0.1. Widening the float
    // directly would print as 0.10000000149011612.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double nearest = 0.0;
    std::from_chars(buffer, written.ptr, nearest);
    return nearest;
}

std::string JsonHelper::FloatText(float value) {
    if (!std::isfinite(value)) {
        // Going through Dump puts the quotes around "NaN" and the infinities.
        return Dump(Float(value));
    }
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    // 100 becomes "100.0", while 1e+20 already has an exponent and is left alone.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

float JsonHelper::ReadFloat(const nlohmann::ordered_json& json) {
    // Must come before the signed test, because is_number_integer is also true for unsigned
    // values, and one above the int64 maximum would be read as negative there.
    if (json.is_number_unsigned()) {
        return static_cast<float>(json.get<std::uint64_t>());
    }
    if (json.is_number_integer()) {
        return static_cast<float>(json.get<std::int64_t>());
    }
    if (json.is_number_float()) {
        double d = json.get<double>();
        // Halfway between the largest float and the next power of two: from there on the
        // nearest float is an infinity.
        constexpr double overflow = 0x1.ffffffp127;
        if (d >= overflow) {
            return std::numeric_limits<float>::infinity();
        }
        if (d <= -overflow) {
            return -std::numeric_limits<float>::infinity();
        }
        return static_cast<float>(d);
    }
    // Only the three exact spellings are accepted; any other string, such as "1.5", falls through
    // to the throw.
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    throw JsonReadException("expected a float, found " + Dump(json));
}
