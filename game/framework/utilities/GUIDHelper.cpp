/*
 * Builds identifiers from two 64-bit draws of one shared random generator. GetGuid lays the draws
 * out as 16 bytes, stamps the version and variant bits and writes them as text; GetUniqueGUID
 * calls it and appends a local-time millisecond count.
 */
#include "game/framework/utilities/GUIDHelper.h"

#include <array>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <ctime>
#include <random>

namespace {
// Seeded once, on the first call, and shared by both draws of each identifier, so the sequence
// goes on from call to call instead of restarting.
std::mt19937_64& generator() {
    static std::mt19937_64 rng{std::random_device{}()};
    return rng;
}

// Seconds that local time is ahead of UTC at the given moment.
long LocalOffsetSeconds(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}
} // namespace

std::string GUIDHelper::GetGuid() {
    std::array<std::uint8_t, 16> bytes{};
    std::uint64_t a = generator()();
    std::uint64_t b = generator()();
    // Each draw fills eight bytes, lowest byte first: a gives bytes 0 to 7, b gives 8 to 15.
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(a >> (8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(b >> (8 * i));
    }
    // Version 4 (random), variant 1.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Keeps the low six bits and forces the top two to binary 10, so 0xFF becomes 0xBF. This must
    // come before the digits are written.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0x0F]);
    }
    return text;
}

std::string GUIDHelper::GetUniqueGUID() {
    auto now = std::chrono::system_clock::now();
    double utcMs = std::chrono::duration<double, std::milli>(now.time_since_epoch()).count();
    double localMs =
        utcMs + 1000.0 * static_cast<double>(LocalOffsetSeconds(std::chrono::system_clock::to_time_t(now)));

    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), localMs);
    std::string number(buffer.data(), ec == std::errc() ? end : buffer.data());
    // The number is written with the current locale's decimal mark.
    if (const std::lconv* conv = std::localeconv(); conv && conv->decimal_point && *conv->decimal_point) {
        // A whole number of milliseconds has no point, and then nothing is replaced.
        if (auto dot = number.find('.'); dot != std::string::npos) {
            number.replace(dot, 1, conv->decimal_point);
        }
    }
    return GetGuid() + "-" + number;
}
