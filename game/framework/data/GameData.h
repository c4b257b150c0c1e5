#pragma once
// The single persisted document of the game, one member per part. Its JSON text (see
// GameDataJson.h) writes the ten members below in declaration order, so the order binds.
// Maps keep their entries in first-added order; nothing removes an entry of a stored map.
// The dirty set is never written and a save always writes the whole document.
#include "game/framework/data/GameDataHistory.h"
#include "game/framework/data/GameDataType.h"
#include "game/framework/data/IData.h"
#include "game/framework/data/ProfileSummaryData.h"
#include "game/framework/data/StoreTransaction.h"
#include "game/framework/data/TutorialTypes.h"
#include "game/framework/data/TypeStringTuple.h"
#include "game/framework/settings/SettingType.h"
#include "game/framework/utilities/BiDictionary.h"

#include <nlohmann/json_fwd.hpp>
#include <nlohmann/ordered_map.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

// The exact member types, as GetData<T> and SetData<T> want them.
using SettingFloatMap = nlohmann::ordered_map<SettingType, float>;
using SettingStringMap = nlohmann::ordered_map<SettingType, std::string>;
using StateMap = nlohmann::ordered_map<std::string, std::uint64_t>;
using ProfileDataMap = nlohmann::ordered_map<std::string, std::string>;
using PlayerStatDataMap = nlohmann::ordered_map<std::string, std::int32_t>;
using ExchangeDataMap = nlohmann::ordered_map<std::string, TypeStringTuple>;
// One map per product, its single key the product key.
using StoreTransactionHistoryList =
    std::vector<nlohmann::ordered_map<std::string, std::vector<StoreTransaction>>>;
using TutorialDataMap = nlohmann::ordered_map<TutorialType, TutorialState>;

class GameData final : public IData {
  public:
    // Every member at its constructed value; TutorialData holds FirstTouch, SecondTouch and
    // ThirdTouch, Waiting.
    GameData();

    SettingFloatMap SettingFloat;
    SettingStringMap SettingString;

    // Each GameDataType paired with its name; ProfileSummaryData alone in the shared map.
    static const BiDictionary<GameDataType, std::string>& GameDataBiMap();
    static const BiDictionary<GameDataType, std::string>& GameDataBiMapShared();

    StateMap State;
    ::GameDataHistory GameDataHistory;
    ::ProfileSummaryData ProfileSummaryData;
    ProfileDataMap ProfileData;
    PlayerStatDataMap PlayerStatData;
    ExchangeDataMap ExchangeData;
    StoreTransactionHistoryList StoreTransactionHistory;
    TutorialDataMap TutorialData;

    using IData::GetData;
    using IData::SetData;
    DataPart GetData(GameDataType key) override;

    // Replaces parts from their JSON texts, given by part name, in the map's order. An entry
    // whose name is not one of the ten parts with a member ends the walk. A text that does
    // not read as its part throws (GameDataReadError); parts replaced before it stay replaced.
    void SetData(const nlohmann::ordered_map<std::string, std::string>& data, bool markDirty);

    // Throw std::runtime_error "GameDataBiMap and GameDataBiMapShared does not contain ...".
    static std::string GetGameDataNameOf(GameDataType dataType);
    static GameDataType GetGameDataTypeOf(std::string_view dataTypeName);

    void MarkDirty(GameDataType key) { _dirtyDataTypes.insert(key); }
    void ClearDirty() { _dirtyDataTypes.clear(); }
    bool IsDirty(GameDataType key) const { return _dirtyDataTypes.count(key) != 0; }
    void MarkAllDirty();
    std::unordered_set<GameDataType>& GetDirtyDataTypes() { return _dirtyDataTypes; }

    const std::type_info& GetDataType() const { return typeid(GameData); }

  protected:
    void SetDataPart(GameDataType key, const void* value, const std::type_info& type) override;

  private:
    std::unordered_set<GameDataType> _dirtyDataTypes;
};

// The document's JSON form (GameDataJson.h), for JsonHelper.
void to_json(nlohmann::ordered_json& json, const GameData& data);
// Its text, which JsonHelper::ToJson writes without the tree.
std::string WriteJsonText(const GameData& data);
void from_json(const nlohmann::ordered_json& json, GameData& data);
// Replaces one part with a new object read from its JSON form; json must not be null.
void ReplaceJsonPart(GameData& data, GameDataType part, const nlohmann::ordered_json& json);
