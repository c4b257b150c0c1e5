#pragma once
// A record kept in the game data; nothing in the game changes it. Texts start null and
// numbers 0.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

struct ProfileSummaryData {
    std::optional<std::string> username;
    std::optional<std::string> country;
    std::optional<std::string> avatarUrl;
    std::int32_t rank = 0;
    std::int32_t level = 0;
    std::int32_t firstTryWins = 0;
    std::int32_t totalPoints = 0;
    std::int32_t sevenLetterWord = 0;
    std::int32_t sixLetterWord = 0;
    std::int32_t fiveLetterWord = 0;

    bool operator==(const ProfileSummaryData&) const = default;

    // Sets the members from an object holding all ten keys, in member order. A missing key
    // throws KeyNotFoundException (the members before it stay set); a null text throws
    // std::invalid_argument; a null number gives 0.
    void Parse(const nlohmann::ordered_json& data);
    nlohmann::ordered_json ToDictionary() const;
};
