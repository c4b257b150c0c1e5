/*
 * Turns a part key into its member name by using the enum value as an index into a fixed table,
 * with decimal text as the fallback.
 */
#include "game/framework/data/GameDataType.h"

#include <array>
#include <string_view>

std::string GameDataTypeName(GameDataType value) {
    // Entries stand in enum order because the value is the index: 5 gives "InventoryData". A new
    // enum member needs its name at the matching position.
    static constexpr std::array<std::string_view, GameDataTypeCount> names = {
        "State",           "SettingsFloat",  "SettingsString",     "StoreTransactionHistory",
        "ExchangeData",    "InventoryData",  "QuestData",          "SpecialOfferData",
        "ProfileData",     "PlayerStatData", "TutorialData",       "LastRouletteUpdateTime",
        "RouletteData",    "DailyOfferData", "ProfileSummaryData", "GameDataHistory",
        "LoginStatusData",
    };
    auto index = static_cast<std::int32_t>(value);
    // Checked before indexing, so 17 gives "17" and -1 gives "-1".
    if (index >= 0 && index < GameDataTypeCount) {
        return std::string(names[static_cast<size_t>(index)]);
    }
    return std::to_string(index);
}
