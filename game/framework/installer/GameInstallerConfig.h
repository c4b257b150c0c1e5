#pragma once
// The installer's configuration, read from the data asset "GameInstallerConfig"
// (assets/Resources/GameInstallerConfig.json) so that a provider can be switched without
// rebuilding:
//   {"Managers": ["DataManager", "LevelManager"], "Customizer": {"HapticProvider": "TapticHapticProvider"},
//    "Givers": [{"productBlockType": "Currency", "giver": "BasicCurrencyGiver"}],
//    "Payers": [{"priceType": "InGame", "payer": "BasicInGamePayer"}],
//    "Requirements": [{"requirementType": "Level", "requirement": "BasicLevelRequirement"}]}
// Enumeration values may be given by name or by number; Customizer fields left out stay 0.
// A list entry names its configuration asset by class name, or null for none.
// An unknown name or field fails the read with a message that names it.
#include "game/framework/installer/Customizer.h"
#include "game/framework/installer/ManagerEnums.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

// The store's list entries; only the composition root (game/InstallerLists.cpp) knows them.
struct ProductBlockTypeGiverTuple;
struct PriceTypeGiverTuple;
struct RequirementTypeRequirementTuple;

struct GameInstallerConfig {
    std::vector<ManagerEnums> Managers;
    ::Customizer Customizer;
    std::vector<std::shared_ptr<ProductBlockTypeGiverTuple>> Givers;
    std::vector<std::shared_ptr<PriceTypeGiverTuple>> Payers;
    std::vector<std::shared_ptr<RequirementTypeRequirementTuple>> Requirements;
};

// Readers of the three store lists, defined by the composition root. Each throws
// std::invalid_argument naming what is wrong.
struct InstallerLists {
    static void ReadGivers(const nlohmann::json& json, GameInstallerConfig& config);
    static void ReadPayers(const nlohmann::json& json, GameInstallerConfig& config);
    static void ReadRequirements(const nlohmann::json& json, GameInstallerConfig& config);
};

void from_json(const nlohmann::json& json, GameInstallerConfig& config);
