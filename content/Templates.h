#pragma once
// The templates (prefabs) and named meshes of the game, registered under their resource
// paths, with every template a shipped pool copies (the store's and the floating texts').
// Registering again only replaces them with identical builders.
#include <string_view>

namespace content {

inline constexpr std::string_view MoneyPrefab = "Prefabs/Money";
inline constexpr std::string_view StackPrefab = "Prefabs/Stack";
inline constexpr std::string_view BasicCellPrefab = "Prefabs/BasicCell";
inline constexpr std::string_view BoxItemPrefab = "Prefabs/BoxItem";
inline constexpr std::string_view BankNoteStackPrefab = "Prefabs/BankNoteStack";
inline constexpr std::string_view CellPrefab = "Prefabs/Cell";
inline constexpr std::string_view MapPrefab = "Prefabs/Map";
inline constexpr std::string_view CasePrefab = "Prefabs/Case";
// Followed by a colour name ("Meshes/Customer/Red"); referred to by "ColorMaterialContainer".
inline constexpr std::string_view CustomerBodyMeshes = "Meshes/Customer/";

void RegisterTemplates();

// Parts of RegisterTemplates.
void RegisterMoneyTemplates();
void RegisterNodeTemplates();
void RegisterPileTemplates();
void RegisterBoardTemplates();
void RegisterCustomerMeshes();
void RegisterCustomerTemplates();

} // namespace content
