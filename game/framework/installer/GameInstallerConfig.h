#pragma once
// The installer's configuration, read from the data asset "GameInstallerConfig"
// (assets/Resources/GameInstallerConfig.json) so that a provider can be switched without
// rebuilding:
//   {"Managers": ["DataManager", "LevelManager"], "Customizer": {"HapticProvider": "TapticHapticProvider"}}
// Enumeration values may be given by name or by number; Customizer fields left out stay 0.
// An unknown name or field fails the read with a message that names it.
#include "game/framework/installer/Customizer.h"
#include "game/framework/installer/ManagerEnums.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

struct GameInstallerConfig {
    std::vector<ManagerEnums> Managers;
    ::Customizer Customizer;
};

void from_json(const nlohmann::json& json, GameInstallerConfig& config);
