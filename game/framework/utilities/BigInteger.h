#pragma once
// A signed integer of any size, enough for the exchange's big-integer balances: decimal
// text in and out, addition, and a conversion to 64 bits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BigInteger {
  public:
    BigInteger() = default;
    BigInteger(std::int64_t value); // NOLINT: converts like an integer

    // An optional '-' and one or more decimal digits, nothing else; nullopt otherwise.
    static std::optional<BigInteger> Parse(std::string_view text);
    std::string ToString() const;
    // Clamped to the 64-bit range.
    std::int64_t ToInt64() const;

    BigInteger operator+(const BigInteger& other) const;
    bool operator==(const BigInteger&) const = default;

  private:
    // Most significant digit first, no leading zeros; "0" is never negative.
    std::string _digits = "0";
    bool _negative = false;
};
