#pragma once
// A number as a signed 64-bit integer, truncated toward zero; NaN gives 0 and values beyond
// the range give its ends (a plain cast would be undefined there).
#include <cmath>
#include <cstdint>
#include <limits>

inline std::int64_t TruncateToInt64(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exact as a double; everything below it converts.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}
