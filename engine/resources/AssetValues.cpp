/*
 * Converts JSON numbers to int32 or float, checking the range before each narrowing cast. The
 * overloads with a fallback look up a member and pass it to the single-value ones, which throw
 * through Refuse when the value does not fit.
 */
#include "engine/resources/AssetValues.h"
#include "engine/core/JsonLimits.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// The value as it can be shown in a message: a long one is cut short.
std::string Shown(const nlohmann::json& value) {
    return ShownJson(value, 40);
}

// Marked noreturn because the readers end in this call without a return value of their own.
[[noreturn]] void Refuse(const nlohmann::json& value, std::string_view member, const char* expected) {
    throw AssetValueError(std::string(member) + ": " + Shown(value) + " is not " + expected);
}

} // namespace

std::int32_t AssetInt32(const nlohmann::json& value, std::string_view member) {
    constexpr const char* expected = "a whole number from -2147483648 to 2147483647";
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    // Tested first, since the library also counts unsigned numbers as integers. Reading them as
    // uint64 keeps a value above the int64 range from wrapping to a negative one that might pass.
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(max)) {
            return static_cast<std::int32_t>(n);
        }
    } else if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (n >= min && n <= max) {
            return static_cast<std::int32_t>(n);
        }
    } else if (value.is_number_float()) {
        // The trunc test accepts 30.0 and refuses 30.5.
        double d = value.get<double>();
        // Compared as doubles before any cast: both bounds are exact in a double.
        if (std::isfinite(d) && d == std::trunc(d) && d >= min && d <= max) {
            return static_cast<std::int32_t>(d);
        }
    }
    Refuse(value, member, expected);
}

float AssetFloat(const nlohmann::json& value, std::string_view member) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        // Every 64-bit integer is within the range of float.
        return value.get<float>();
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // The limit is checked while the value is still a double: 1e39 is refused here instead of
        // being cast out of range.
        constexpr double max = std::numeric_limits<float>::max();
        if (std::isfinite(d) && d >= -max && d <= max) {
            return static_cast<float>(d);
        }
    }
    Refuse(value, member, "a number within the range of float");
}

std::int32_t AssetInt32(const nlohmann::json& object, std::string_view member, std::int32_t fallback) {
    // The fallback covers an absent member, not a bad one: a member present as null or as a string
    // goes to the checked read and throws.
    auto it = object.find(member);
    return it == object.end() ? fallback : AssetInt32(*it, member);
}

float AssetFloat(const nlohmann::json& object, std::string_view member, float fallback) {
    auto it = object.find(member);
    return it == object.end() ? fallback : AssetFloat(*it, member);
}

} // namespace engine
