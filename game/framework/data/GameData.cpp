/*
 * Holds the persisted parts of the game and maps each GameDataType to its member and its stored
 * name. Reading gives a live pointer paired with the member's type; writing checks that type,
 * copies the value and marks the part dirty. Stored text enters through SetData, which finds the
 * type by name and replaces the part from parsed JSON. A new type needs a case in both switches,
 * in GetData and in SetDataPart.
 */
#include "game/framework/data/GameData.h"

#include "engine/core/JsonLimits.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace {

// Counts through the enum, so its values must run from 0 to GameDataTypeCount - 1 without gaps.
BiDictionary<GameDataType, std::string> BuildBiMap() {
    BiDictionary<GameDataType, std::string> map;
    for (int i = 0; i < GameDataTypeCount; ++i) {
        auto type = static_cast<GameDataType>(i);
        map.Add(type, GameDataTypeName(type));
    }
    return map;
}

BiDictionary<GameDataType, std::string> BuildSharedBiMap() {
    BiDictionary<GameDataType, std::string> map;
    map.Add(GameDataType::ProfileSummaryData, "ProfileSummaryData");
    return map;
}

// Takes the type from the member itself, so pointer and type cannot disagree. The pointer refers
// into the document and is valid only as long as it lives.
template <typename T> DataPart Part(T& member) {
    return {&member, &typeid(T)};
}

// The cast is unchecked: value must point to a T, which SetDataPart verifies before calling.
template <typename T> void Assign(T& member, const void* value) {
    const T& source = *static_cast<const T*>(value);
    // Callers often change a part through the live pointer and pass the same object back, so
    // source and member can be one object; then there is nothing to copy.
    if (&source != &member) {
        // Copied first: the maps' elements cannot be assigned one by one.
        member = T(source);
    }
}

} // namespace

GameData::GameData() {
    TutorialData[TutorialType::FirstTouch] = TutorialState::Waiting;
    TutorialData[TutorialType::SecondTouch] = TutorialState::Waiting;
    TutorialData[TutorialType::ThirdTouch] = TutorialState::Waiting;
}

// Built on the first call and shared by all documents.
const BiDictionary<GameDataType, std::string>& GameData::GameDataBiMap() {
    static const BiDictionary<GameDataType, std::string> map = BuildBiMap();
    return map;
}

const BiDictionary<GameDataType, std::string>& GameData::GameDataBiMapShared() {
    static const BiDictionary<GameDataType, std::string> map = BuildSharedBiMap();
    return map;
}

DataPart GameData::GetData(GameDataType key) {
    switch (key) {
    case GameDataType::State:
        return Part(State);
    case GameDataType::SettingsFloat:
        return Part(SettingFloat);
    case GameDataType::SettingsString:
        return Part(SettingString);
    case GameDataType::StoreTransactionHistory:
        return Part(StoreTransactionHistory);
    case GameDataType::ExchangeData:
        return Part(ExchangeData);
    case GameDataType::ProfileData:
        return Part(ProfileData);
    case GameDataType::PlayerStatData:
        return Part(PlayerStatData);
    case GameDataType::TutorialData:
        return Part(TutorialData);
    case GameDataType::ProfileSummaryData:
        return Part(ProfileSummaryData);
    case GameDataType::GameDataHistory:
        return Part(GameDataHistory);
    default:
        // A null value tells callers that the key has no part; SetDataPart and SetData both test
        // for it.
        return {};
    }
}

// A key without a part is ignored. A wrong type throws before anything is changed or marked dirty.
void GameData::SetDataPart(GameDataType key, const void* value, const std::type_info& type) {
    DataPart part = GetData(key);
    if (!part.value) {
        return;
    }
    // Compares exact types, so even a convertible type is refused. Without this test Assign would
    // read the value as the wrong type.
    if (*part.type != type) {
        throw InvalidCastException();
    }
    switch (key) {
    case GameDataType::State:
        Assign(State, value);
        break;
    case GameDataType::SettingsFloat:
        Assign(SettingFloat, value);
        break;
    case GameDataType::SettingsString:
        Assign(SettingString, value);
        break;
    case GameDataType::StoreTransactionHistory:
        Assign(StoreTransactionHistory, value);
        break;
    case GameDataType::ExchangeData:
        Assign(ExchangeData, value);
        break;
    case GameDataType::ProfileData:
        Assign(ProfileData, value);
        break;
    case GameDataType::PlayerStatData:
        Assign(PlayerStatData, value);
        break;
    case GameDataType::TutorialData:
        Assign(TutorialData, value);
        break;
    case GameDataType::ProfileSummaryData:
        Assign(ProfileSummaryData, value);
        break;
    case GameDataType::GameDataHistory:
        Assign(GameDataHistory, value);
        break;
    default:
        return;
    }
    // Reached even when the caller passed the live part back and nothing was copied, as its
    // contents may have been changed in place.
    MarkDirty(key);
}

void GameData::SetData(const nlohmann::ordered_map<std::string, std::string>& data, bool markDirty) {
    for (const auto& [name, text] : data) {
        auto found = GameDataBiMap().ValueMap().find(name);
        if (found == GameDataBiMap().ValueMap().end() || !GetData(found->second).value) {
            return;
        }
        // Each value is JSON text of its own, parsed before it replaces the part in this document.
        ReplaceJsonPart(*this, found->second, engine::ParseJson<nlohmann::ordered_json>(text));
        // With markDirty false the replaced part is not added to the dirty types.
        if (markDirty) {
            MarkDirty(found->second);
        }
    }
}

// The shared names are asked only if the main map lacks the type. A type in neither throws with
// its number, so an unmapped value of 99 ends the message in "contain 99".
std::string GameData::GetGameDataNameOf(GameDataType dataType) {
    if (auto it = GameDataBiMap().KeyMap().find(dataType); it != GameDataBiMap().KeyMap().end()) {
        return it->second;
    }
    if (auto it = GameDataBiMapShared().KeyMap().find(dataType); it != GameDataBiMapShared().KeyMap().end()) {
        return it->second;
    }
    throw std::runtime_error("GameDataBiMap and GameDataBiMapShared does not contain " +
                             std::to_string(static_cast<std::int32_t>(dataType)));
}

// The reverse of GetGameDataNameOf, with the same order of lookup; an unknown name throws and is
// quoted in the message.
GameDataType GameData::GetGameDataTypeOf(std::string_view dataTypeName) {
    std::string name(dataTypeName);
    if (auto it = GameDataBiMap().ValueMap().find(name); it != GameDataBiMap().ValueMap().end()) {
        return it->second;
    }
    if (auto it = GameDataBiMapShared().ValueMap().find(name); it != GameDataBiMapShared().ValueMap().end()) {
        return it->second;
    }
    throw std::runtime_error("GameDataBiMap and GameDataBiMapShared does not contain " + name);
}

// Covers the same range as BuildBiMap, whether or not GetData has a part for each value.
void GameData::MarkAllDirty() {
    for (int i = 0; i < GameDataTypeCount; ++i) {
        _dirtyDataTypes.insert(static_cast<GameDataType>(i));
    }
}
