// The document as a JSON tree (GameDataJson::Write).
#include "game/framework/data/GameDataJson.h"

#include "game/framework/data/GameDataJsonNames.h"
#include "game/framework/utilities/DateTime.h"
#include "game/framework/utilities/JsonHelper.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Json = nlohmann::ordered_json;

using GameDataJsonNames::SettingTypeNames;
using GameDataJsonNames::TutorialTypeNames;

// A key is a member name, or the decimal value for a value without one (as written).
template <typename E, size_t N> std::string EnumKey(E value, const std::array<std::string_view, N>& names) {
    // Checked as a signed number first, so a negative value falls through to the decimal form
    // instead of becoming a huge index. TutorialType 1 gives "FirstTouch"; 9 gives "9".
    auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && static_cast<size_t>(index) < N) {
        return std::string(names[static_cast<size_t>(index)]);
    }
    return std::to_string(index);
}

Json Write(const SettingFloatMap& map) {
    // Starts as an object because a default Json is null, and an empty map would then be saved as
    // null instead of {}.
    Json out = Json::object();
    for (const auto& [key, value] : map) {
        out[EnumKey(key, SettingTypeNames)] = JsonHelper::Float(value);
    }
    return out;
}

Json Write(const SettingStringMap& map) {
    Json out = Json::object();
    for (const auto& [key, value] : map) {
        out[EnumKey(key, SettingTypeNames)] = value;
    }
    return out;
}

// Json here is the library's ordered form, so keys stay in the order they are assigned, which is
// the map's order; the default json type would sort them.
template <typename V> Json WritePlain(const nlohmann::ordered_map<std::string, V>& map) {
    Json out = Json::object();
    for (const auto& [key, value] : map) {
        out[key] = value;
    }
    return out;
}

Json Write(const GameDataHistory& history) {
    Json out = Json::object();
    out["Records"] = WritePlain(history.Records);
    return out;
}

// The record supplies its own keys, which must agree with the literals in the text writer and the
// names the profile reader compares.
Json Write(const ProfileSummaryData& profile) {
    return profile.ToDictionary();
}

Json Write(const ExchangeDataMap& map) {
    Json out = Json::object();
    for (const auto& [key, tuple] : map) {
        Json entry = Json::object();
        // Type is assigned before value because assignment order is text order, and the text
        // writer puts them that way round.
        entry["Type"] = std::string(tuple.StoredTypeName());
        entry["value"] = tuple.value;
        out[key] = std::move(entry);
    }
    return out;
}

// Builds from the inside out: transactions into a list, lists into a product, products into the
// array. Each finished level is moved into the next, which spares a deep copy.
Json Write(const StoreTransactionHistoryList& history) {
    Json out = Json::array();
    for (const auto& product : history) {
        Json element = Json::object();
        for (const auto& [key, transactions] : product) {
            Json list = Json::array();
            for (const StoreTransaction& t : transactions) {
                Json entry = Json::object();
                entry["Amount"] = t.Amount;
                entry["TransactionTime"] = FormatLocalIso8601(t.TransactionTime);
                // The key is present only when there is an id; the text writer applies the same
                // test.
                if (!t.TransactionId.empty()) {
                    entry["TransactionId"] = t.TransactionId;
                }
                list.push_back(std::move(entry));
            }
            element[key] = std::move(list);
        }
        out.push_back(std::move(element));
    }
    return out;
}

Json Write(const TutorialDataMap& map) {
    Json out = Json::object();
    for (const auto& [key, value] : map) {
        out[EnumKey(key, TutorialTypeNames)] = static_cast<std::int32_t>(value);
    }
    return out;
}

} // namespace

// The order of these assignments is the order of the saved text, so WriteText must list the same
// members in the same sequence. The qualified ::Write reaches the overloads above, which this
// class's own Write hides; WritePlain has no such clash.
Json GameDataJson::Write(const GameData& data) {
    Json out = Json::object();
    out["SettingFloat"] = ::Write(data.SettingFloat);
    out["SettingString"] = ::Write(data.SettingString);
    out["State"] = WritePlain(data.State);
    out["GameDataHistory"] = ::Write(data.GameDataHistory);
    out["ProfileSummaryData"] = ::Write(data.ProfileSummaryData);
    out["ProfileData"] = WritePlain(data.ProfileData);
    out["PlayerStatData"] = WritePlain(data.PlayerStatData);
    out["ExchangeData"] = ::Write(data.ExchangeData);
    out["StoreTransactionHistory"] = ::Write(data.StoreTransactionHistory);
    out["TutorialData"] = ::Write(data.TutorialData);
    return out;
}

// The library calls this when a GameData is converted to ordered_json. It replaces whatever json
// held before.
void to_json(nlohmann::ordered_json& json, const GameData& data) {
    json = GameDataJson::Write(data);
}
