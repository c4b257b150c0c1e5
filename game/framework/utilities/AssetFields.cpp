/*
 * Reads single fields out of parsed JSON and turns each mismatch into one exception that names the
 * field. The readers check the JSON type first, then convert, and pass failures to Refuse, which
 * joins the path and the reason. Callers build that path with the Path functions as they go down:
 * Path(Path("levelList", 2), "row") gives "levelList[2].row".
 */
#include "game/framework/utilities/AssetFields.h"

#include "engine/core/JsonLimits.h"
#include "engine/resources/AssetValues.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace AssetFields {

namespace {

// Being noreturn lets Float end in a catch block that returns nothing.
[[noreturn]] void Refuse(const std::string& where, const std::string& what) {
    throw std::invalid_argument(where + ": " + what);
}

std::string Shown(const nlohmann::json& value) {
    return engine::ShownJson(value, 40);
}

} // namespace

const nlohmann::json& Member(const nlohmann::json& object, std::string_view key, const std::string& where) {
    // On a value that is no object, find also gives end(), so without this check a list would be
    // reported as a missing member.
    RequireObject(object, where);
    auto it = object.find(key);
    if (it == object.end()) {
        Refuse(where, "missing \"" + std::string(key) + "\"");
    }
    // The reference points into object and is valid only while that object lives unchanged.
    return *it;
}

void RequireObject(const nlohmann::json& value, const std::string& where) {
    if (!value.is_object()) {
        Refuse(where, Shown(value) + " is not an object");
    }
}

void RequireArray(const nlohmann::json& value, const std::string& where) {
    if (!value.is_array()) {
        Refuse(where, Shown(value) + " is not a list");
    }
}

std::int32_t Int(const nlohmann::json& value, const std::string& where, std::int32_t min, std::int32_t max) {
    const std::string range = " is outside " + std::to_string(min) + " to " + std::to_string(max);
    // A data file writes its whole numbers as such: 30.0 is refused here, though the engine reads it.
    if (!value.is_number_integer()) {
        Refuse(where, Shown(value) + " is not a whole number");
    }
    std::int32_t n = 0;
    // The value is known to be whole here, so a failed read gets the same range message as the
    // check below.
    try {
        n = engine::AssetInt32(value, where);
    } catch (const engine::AssetValueError&) {
        Refuse(where, Shown(value) + range);
    }
    if (n < min || n > max) {
        Refuse(where, Shown(value) + range);
    }
    return n;
}

float Float(const nlohmann::json& value, const std::string& where) {
    if (!value.is_number()) {
        Refuse(where, Shown(value) + " is not a number");
    }
    try {
        return engine::AssetFloat(value, where);
    } catch (const engine::AssetValueError&) {
        Refuse(where, Shown(value) + " is not a finite 32-bit number");
    }
}

bool Bool(const nlohmann::json& value, const std::string& where) {
    // No conversion from numbers: 0 and 1 are refused.
    if (!value.is_boolean()) {
        Refuse(where, Shown(value) + " is not true or false");
    }
    return value.get<bool>();
}

std::string String(const nlohmann::json& value, const std::string& where) {
    if (!value.is_string()) {
        Refuse(where, Shown(value) + " is not a text");
    }
    return value.get<std::string>();
}

std::string Path(const std::string& where, std::string_view key) {
    // An empty where is the top level, so the path starts without a dot.
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string Path(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

} // namespace AssetFields
