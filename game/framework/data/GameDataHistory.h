#pragma once
// A record kept in the game data; nothing in the game changes it.
#include <nlohmann/ordered_map.hpp>

#include <cstdint>
#include <string>

struct GameDataHistory {
    nlohmann::ordered_map<std::string, std::uint32_t> Records;

    bool operator==(const GameDataHistory&) const = default;
};
