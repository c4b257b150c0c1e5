#pragma once
// Checks and flag tests over enumeration types described by EnumTraits. Every failure is a
// programming error and throws std::invalid_argument with the type's full name.
#include "game/framework/utilities/EnumTraits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

class NotSupportedException : public std::logic_error {
  public:
    NotSupportedException() : std::logic_error("Specified method is not supported.") {}
};

namespace detail {
std::string DemangledName(const std::type_info& type);

template <typename T> std::string FullTypeName() {
    if constexpr (DescribedEnum<T>) {
        return std::string(EnumTraits<T>::Name);
    } else {
        return DemangledName(typeid(T));
    }
}
} // namespace detail

// The members of a flags value, produced when first stepped: begin() runs the flags check.
template <typename T> class FlagSequence;

class EnumExtensions {
  public:
    // Returns when T is a described enumeration and, with withFlags, marked as flags.
    template <typename T> static void CheckIsEnum(bool withFlags) {
        if constexpr (!std::is_enum_v<T>) {
            throw std::invalid_argument("Type " + detail::FullTypeName<T>() + " is not an enum");
        } else {
            bool flags = false;
            if constexpr (DescribedEnum<T>) {
                flags = EnumTraits<T>::Flags;
            }
            if (withFlags && !flags) {
                throw std::invalid_argument("Type '" + detail::FullTypeName<T>() +
                                            "' doesn't have the 'Flags' attribute");
            }
        }
    }

    // Whether value and flag share a set bit.
    template <typename T> static bool IsFlagSet(T value, T flag) {
        CheckIsEnum<T>(true);
        return (static_cast<std::int64_t>(value) & static_cast<std::int64_t>(flag)) != 0;
    }

    // The declared members set in value, in ascending order of their unsigned numbers;
    // a member worth 0 is never among them.
    template <typename T> static FlagSequence<T> GetFlags(T value);
};

template <typename T> class FlagSequence {
  public:
    class iterator {
      public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const std::vector<T>* items, std::size_t index) : _items(items), _index(index) {}
        T operator*() const { return (*_items)[_index]; }
        iterator& operator++() {
            ++_index;
            return *this;
        }
        void operator++(int) { ++_index; }
        bool operator==(const iterator& o) const { return _index == o._index; }

      private:
        const std::vector<T>* _items = nullptr;
        std::size_t _index = 0;
    };

    explicit FlagSequence(T value) : _value(value) {}

    iterator begin() {
        EnumExtensions::CheckIsEnum<T>(true);
        _items.clear();
        if constexpr (DescribedEnum<T>) {
            std::vector<EnumMember<T>> members = EnumTraits<T>::Members();
            std::stable_sort(
                members.begin(), members.end(), [](const EnumMember<T>& a, const EnumMember<T>& b) {
                    return static_cast<std::uint64_t>(a.value) < static_cast<std::uint64_t>(b.value);
                });
            for (const EnumMember<T>& m : members) {
                if (EnumExtensions::IsFlagSet(_value, m.value)) {
                    _items.push_back(m.value);
                }
            }
        }
        return iterator(&_items, 0);
    }
    iterator end() const { return iterator(&_items, _items.size()); }

    // A produced sequence cannot be restarted from where it stands.
    [[noreturn]] void Reset() { throw NotSupportedException(); }

  private:
    T _value;
    std::vector<T> _items;
};

template <typename T> FlagSequence<T> EnumExtensions::GetFlags(T value) {
    return FlagSequence<T>(value);
}
