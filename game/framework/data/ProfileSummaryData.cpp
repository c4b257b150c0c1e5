/*
 * Converts the profile record to and from a JSON object. Parse reads each member through Text or
 * Number, which share Entry for the lookup and also accept values of other JSON kinds, so a number
 * stored as a string still loads. ToDictionary writes the same ten keys, with JSON null for a text
 * that is not set.
 */
#include "game/framework/data/ProfileSummaryData.h"

#include "game/framework/utilities/Exceptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The result refers into data, so it is good only while data lives unchanged. A value that is not
// an object finds nothing and throws as for a missing key.
const nlohmann::ordered_json& Entry(const nlohmann::ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) {
        throw KeyNotFoundException(key);
    }
    return *it;
}

std::string Text(const nlohmann::ordered_json& data, const char* key) {
    const auto& value = Entry(data, key);
    if (value.is_null()) {
        throw std::invalid_argument(std::string("ProfileSummaryData: \"") + key + "\" holds no value");
    }
    // Handled apart from the dump below, which would put quotes and escapes around the text.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    // Numbers, arrays and objects become their JSON text: 12 gives "12".
    return value.dump();
}

std::int32_t Number(const nlohmann::ordered_json& data, const char* key) {
    const auto& value = Entry(data, key);
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    auto overflow = [key] {
        return std::out_of_range(std::string("ProfileSummaryData: \"") + key + "\" is out of range");
    };
    if (value.is_null()) {
        return 0;
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    // Tested before the signed case because is_number_integer is also true for unsigned values,
    // and a very large one would not fit in int64. 3000000000 is above 2147483647 and throws here.
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(max)) {
            throw overflow();
        }
        return static_cast<std::int32_t>(n);
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (n < min || n > max) {
            throw overflow();
        }
        return static_cast<std::int32_t>(n);
    }
    if (value.is_number_float()) {
        // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
        // gives 4.
        double rounded = std::nearbyint(value.get<double>());
        // Written as a negated range test so that NaN, which fails both comparisons, throws as
        // well. The cast below is then always in range.
        if (!(rounded >= min && rounded <= max)) {
            throw overflow();
        }
        return static_cast<std::int32_t>(rounded);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int32_t n = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (error == std::errc::result_out_of_range) {
            throw overflow();
        }
        // The whole text must be one decimal integer: "12" gives 12, while "", " 12", "+5" and
        // "12a" throw.
        if (error != std::errc() || end != text.data() + text.size()) {
            throw std::invalid_argument(std::string("ProfileSummaryData: \"") + key + "\" is not a number");
        }
        return n;
    }
    // Arrays and objects end up here.
    throw std::invalid_argument(std::string("ProfileSummaryData: \"") + key + "\" is not a number");
}

nlohmann::ordered_json Optional(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

} // namespace

void ProfileSummaryData::Parse(const nlohmann::ordered_json& data) {
    username = Text(data, "username");
    country = Text(data, "country");
    avatarUrl = Text(data, "avatarUrl");
    rank = Number(data, "rank");
    level = Number(data, "level");
    firstTryWins = Number(data, "firstTryWins");
    totalPoints = Number(data, "totalPoints");
    sevenLetterWord = Number(data, "sevenLetterWord");
    sixLetterWord = Number(data, "sixLetterWord");
    fiveLetterWord = Number(data, "fiveLetterWord");
}

nlohmann::ordered_json ProfileSummaryData::ToDictionary() const {
    // ordered_json keeps insertion order, so the sequence of assignments below is the key order of
    // the written text.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["username"] = Optional(username);
    out["country"] = Optional(country);
    out["avatarUrl"] = Optional(avatarUrl);
    out["rank"] = rank;
    out["level"] = level;
    out["firstTryWins"] = firstTryWins;
    out["totalPoints"] = totalPoints;
    out["sevenLetterWord"] = sevenLetterWord;
    out["sixLetterWord"] = sixLetterWord;
    out["fiveLetterWord"] = fiveLetterWord;
    return out;
}
