#pragma once
// Checked reads of the numbers in data assets. A value of another kind, or one that does not
// fit, throws AssetValueError naming the member and the value; Resources::Load reports it
// with the file. Casting a JSON number straight to int or float is undefined behaviour once
// it is out of range, so asset readers go through these instead.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class AssetValueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A whole number from -2^31 to 2^31-1 (30 and 30.0 alike).
std::int32_t AssetInt32(const nlohmann::json& value, std::string_view member);
// A finite number within the range of float.
float AssetFloat(const nlohmann::json& value, std::string_view member);

// The member of the object read as above, or the fallback when the object has no such member.
std::int32_t AssetInt32(const nlohmann::json& object, std::string_view member, std::int32_t fallback);
float AssetFloat(const nlohmann::json& object, std::string_view member, float fallback);

} // namespace engine
