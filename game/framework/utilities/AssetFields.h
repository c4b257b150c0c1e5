#pragma once
// Field readers for the gameplay data assets. Each throws std::invalid_argument with the
// field's path and what is wrong ("levelList[2].row: 0 is outside 1 to 100"); Resources
// logs that once with the file name and the load gives nothing. The number reads are the
// engine's checked ones (engine/resources/AssetValues) with the field's path in the message.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace AssetFields {

// The object's member; missing members are refused.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view key, const std::string& where);
// The value as an object or an array, or refused.
void RequireObject(const nlohmann::json& value, const std::string& where);
void RequireArray(const nlohmann::json& value, const std::string& where);

// A whole number within [min, max].
std::int32_t Int(const nlohmann::json& value, const std::string& where,
                 std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                 std::int32_t max = std::numeric_limits<std::int32_t>::max());
// A finite number.
float Float(const nlohmann::json& value, const std::string& where);
bool Bool(const nlohmann::json& value, const std::string& where);
std::string String(const nlohmann::json& value, const std::string& where);

// "where.key" or "where[index]".
std::string Path(const std::string& where, std::string_view key);
std::string Path(const std::string& where, std::size_t index);

} // namespace AssetFields
