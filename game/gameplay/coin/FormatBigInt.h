#pragma once
// A short text for an amount: above 999 the amount divided (in 32-bit float) by the largest
// of 10^3 (K), 10^6 (M), 10^9 (B), 10^12 (T), 10^15 (QT), 10^18 (Sx) that it exceeds less
// one, shown with at most two decimals and no trailing zeros ("1.5K", "1.23M"; the quotient's
// shortest decimal digits are rounded, halves away from zero: 1005 gives "1.01K"); 999 or less,
// the plain number. The suffix is chosen before rounding, so 999,999 gives "1000K".
// Decimals use the process's numeric locale (LC_NUMERIC; "C" gives a point).
#include <cstdint>
#include <string>

class FormatBigInt {
  public:
    explicit FormatBigInt(std::int64_t value) : result(LongToBigInt(value)) {}

    static std::string LongToBigInt(std::int64_t number);

    std::string result;
};
