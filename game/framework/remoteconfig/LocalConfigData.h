#pragma once
// The local configuration values served by TestRemoteConfigProvider (the "LocalConfigData"
// data asset). A fresh instance has no level list and a loop start of 0.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

struct LocalConfigData {
    std::optional<std::vector<std::string>> ActiveLevelNames;
    int StartLoopLevelIndex = 0;
};

// Missing fields keep their fresh values.
void from_json(const nlohmann::json& json, LocalConfigData& data);
