#pragma once
// A member of any described enumeration, held without its static type (what a boxed enum
// value is elsewhere). Two values are equal when they belong to the same enumeration and
// have the same number. An enumeration is described by specialising EnumTraits (see
// EnumTraits.h); only described enumerations convert to EnumValue.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

template <typename E> struct EnumTraits;

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::Name } -> std::convertible_to<std::string_view>;
    { EnumTraits<E>::Flags } -> std::convertible_to<bool>;
    EnumTraits<E>::Members();
};

struct EnumInfo;

template <DescribedEnum E> const EnumInfo& EnumInfoOf();

class EnumValue {
  public:
    template <DescribedEnum E>
    EnumValue(E value) // NOLINT: converts like a boxed enum
        : _type(&EnumInfoOf<E>()), _value(static_cast<std::int64_t>(value)) {}

    const EnumInfo& Type() const { return *_type; }
    std::int64_t Value() const { return _value; }
    // The name of the first member with this number, or the number itself.
    std::string Name() const;

    bool operator==(const EnumValue& o) const { return _type == o._type && _value == o._value; }

  private:
    const EnumInfo* _type;
    std::int64_t _value;
};
