#include "game/gameplay/coin/FormatBigInt.h"

#include <clocale>
#include <cstdio>

namespace {

struct Step {
    std::int64_t above;
    float divisor;
    const char* suffix;
};

constexpr Step Steps[] = {
    {999'999'999'999'999'999, 1e18f, "Sx"},
    {999'999'999'999'999, 1e15f, "QT"},
    {999'999'999'999, 1e12f, "T"},
    {999'999'999, 1e9f, "B"},
    {999'999, 1e6f, "M"},
    {999, 1e3f, "K"},
};

// "0.##": at most two decimals, rounded, trailing zeros and a bare separator dropped.
std::string TwoDecimals(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    std::string text(buffer);
    const std::lconv* conv = std::localeconv();
    std::string point = conv && conv->decimal_point && *conv->decimal_point ? conv->decimal_point : ".";
    size_t at = text.rfind(point);
    if (at == std::string::npos) {
        return text;
    }
    while (text.size() > at + point.size() && text.back() == '0') {
        text.pop_back();
    }
    if (text.size() == at + point.size()) {
        text.erase(at);
    }
    return text;
}

} // namespace

std::string FormatBigInt::LongToBigInt(std::int64_t number) {
    for (const Step& step : Steps) {
        if (number > step.above) {
            return TwoDecimals(static_cast<float>(number) / step.divisor) + step.suffix;
        }
    }
    return std::to_string(number);
}
