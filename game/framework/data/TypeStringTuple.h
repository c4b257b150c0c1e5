#pragma once
// A currency balance as stored in the game data: the kind of number and its JSON text.
// Every balance the game writes is a 32-bit float ("100.0").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class NumberType : std::int32_t { Single = 0, BigInteger = 1 };

struct TypeStringTuple {
    TypeStringTuple() = default;
    TypeStringTuple(NumberType type, std::string text) : Type(type), value(std::move(text)) {}

    NumberType Type = NumberType::Single;
    std::string value;
    // The stored "Type" text when it names no kind the game knows (another writer's); such a
    // value is read as a Single and the text is written back unchanged. Empty otherwise.
    std::string otherTypeName;

    bool operator==(const TypeStringTuple&) const = default;
    // "TypeStringTuple { Type = System.Single, value = 100.0 }"
    std::string ToString() const;

    // The "Type" text to write: otherTypeName when set, else the kind's name.
    std::string_view StoredTypeName() const;

    // The name written to the saved text for a kind, and back. Reading accepts any text whose
    // type part (before the first comma) names a known kind.
    static std::string_view AssemblyQualifiedName(NumberType type);
    static std::string_view FullName(NumberType type);
    static std::optional<NumberType> FromTypeName(std::string_view name);
};
