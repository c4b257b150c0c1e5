#pragma once
// The parts of the game-data document. Values without a member (InventoryData, ...) are
// accepted everywhere and stand for nothing.
#include <cstdint>
#include <string>

enum class GameDataType : std::int32_t {
    State = 0,
    SettingsFloat = 1,
    SettingsString = 2,
    StoreTransactionHistory = 3,
    ExchangeData = 4,
    InventoryData = 5,
    QuestData = 6,
    SpecialOfferData = 7,
    ProfileData = 8,
    PlayerStatData = 9,
    TutorialData = 10,
    LastRouletteUpdateTime = 11,
    RouletteData = 12,
    DailyOfferData = 13,
    ProfileSummaryData = 14,
    GameDataHistory = 15,
    LoginStatusData = 16,
};

constexpr int GameDataTypeCount = 17;

// The member name ("SettingsFloat"), or the decimal value for a value without a name.
std::string GameDataTypeName(GameDataType value);
