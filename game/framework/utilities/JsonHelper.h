#pragma once
// The game's one path to and from JSON text: one line, no spaces, members in the order
// written. A type T is written through to_json(nlohmann::ordered_json&, const T&) and read
// through from_json(const nlohmann::ordered_json&, T&), both found by argument-dependent
// look-up. A 32-bit float is written in the shortest form that reads back as the same
// float, with ".0" added when that form has neither a point nor an exponent (100 gives
// "100.0"); NaN and the infinities are written as the strings "NaN", "Infinity" and
// "-Infinity". Reading failures throw (nlohmann's parse errors, engine::JsonTooDeep for text
// nested deeper than engine::MaxJsonDepth, or JsonReadException);
// nothing is caught or logged here. A type with a std::string WriteJsonText(const T&),
// found the same way, is written by it instead: it must give the text Dump gives.
#include "engine/core/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// Text that is JSON but not of the shape asked for.
class JsonReadException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <typename T>
concept HasJsonText = requires(const T& value) {
    { WriteJsonText(value) } -> std::same_as<std::string>;
};

class JsonHelper {
  public:
    template <typename T> static std::string ToJson(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return FloatText(value);
        } else if constexpr (HasJsonText<T>) {
            return WriteJsonText(value);
        } else {
            nlohmann::ordered_json json = value;
            return Dump(json);
        }
    }

    template <typename T> static T FromJson(std::string_view text) {
        nlohmann::ordered_json json = engine::ParseJson<nlohmann::ordered_json>(text);
        if constexpr (std::is_same_v<T, float>) {
            return ReadFloat(json);
        } else {
            return json.template get<T>();
        }
    }

    // One line without spaces; text that is not valid UTF-8 is written with U+FFFD in place.
    static std::string Dump(const nlohmann::ordered_json& json);
    // A float as JSON text in the form above: the float's own shortest digits (std::to_chars).
    static std::string FloatText(float value);
    // A float as a JSON value. Dump prints the shortest digits of the double it holds, which
    // read back as the same float but are now and then longer than FloatText's.
    static nlohmann::ordered_json Float(float value);
    // Any JSON number (rounded to the nearest float; beyond the float range, an infinity) or
    // one of the three strings above.
    static float ReadFloat(const nlohmann::ordered_json& json);
};
