// Reading the document (GameDataJson::Read and ReplacePart); its writers are in
// GameDataJsonWrite.cpp (the tree) and GameDataJsonText.cpp (the text).
#include "game/framework/data/GameDataJson.h"

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "game/framework/data/GameDataJsonNames.h"
#include "game/framework/utilities/DateTime.h"
#include "game/framework/utilities/JsonHelper.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// Builds one message from the place and the problem: a text in PlayerStatData under "wins" gives
// "game data, PlayerStatData.wins: expected an integer in range, found ...". The noreturn mark
// matters to the callers, since ReadInteger and ReadFloat end in this call and have no return
// after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw JsonReadException("game data, " + where + ": " + what);
}

using GameDataJsonNames::SettingTypeNames;
using GameDataJsonNames::TutorialTypeNames;

// Turns an object key into an enum value. A listed name gives its position in the array, so
// "Haptic" gives 1, and the arrays must therefore follow the numeric order of their enums. Any
// other key has to be a decimal 32-bit number, the form the writers use for a value without a
// name: "7" comes back as the value 7. The number is not checked against the enum's members.
template <typename E, size_t N>
E ReadEnumKey(const std::string& key, const std::array<std::string_view, N>& names,
              const std::string& where) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == key) {
            return static_cast<E>(i);
        }
    }
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses "1x".
    // A number too big for 32 bits, such as "3000000000", sets error instead. Either way the whole
    // read fails, because without a usable key the entry has nowhere to go.
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) {
        Fail(where, "\"" + key + "\" is not a member name");
    }
    return static_cast<E>(value);
}

// Hands back the same object it was given, not a copy. The loops below call items() on the result,
// and that view only refers to the object, so a returned copy would be gone before the loop body
// ran.
const Json& Object(const Json& json, const std::string& where) {
    if (!json.is_object()) {
        Fail(where, "expected an object");
    }
    return json;
}

const Json& Array(const Json& json, const std::string& where) {
    if (!json.is_array()) {
        Fail(where, "expected an array");
    }
    return json;
}

// Gives the number if it is an integer that fits T, otherwise nothing, so that callers choose
// between failing and falling back. Texts, null and floating-point numbers give nothing, even 3.0;
// so does an integer literal beyond 64 bits, which the library parses as floating point.
template <typename T> std::optional<T> IntegerOf(const Json& json) {
    // The unsigned test has to come first: the library's is_number_integer is true for unsigned
    // numbers as well, and reading 2^64 - 1 as a signed 64-bit value would turn it negative.
    if (json.is_number_unsigned()) {
        auto n = json.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return static_cast<T>(n);
        }
    } else if (json.is_number_integer()) {
        auto n = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max()) {
                // Both limits were compared in 64 bits, so the narrowing is exact. For an unsigned
                // T the sign is tested before the cast below; otherwise -1 would become 2^64 - 1
                // and pass as a std::uint64_t.
                return static_cast<T>(n);
            }
        } else if (n >= 0 && static_cast<std::uint64_t>(n) <= std::numeric_limits<T>::max()) {
            return static_cast<T>(n);
        }
    }
    return std::nullopt;
}

// The strict form of IntegerOf: a value that does not fit throws and so ends the read of the
// document.
template <typename T> T ReadInteger(const Json& json, const std::string& where) {
    if (std::optional<T> n = IntegerOf<T>(json)) {
        return *n;
    }
    Fail(where, "expected an integer in range, found " + engine::ShownJson(json));
}

// A scalar entry of the document that does not read is read as a fresh document has it, with
// one warning naming it, so that one bad value does not cost the player the whole document.
void FallBack(const std::string& where, const Json& value, const std::string& expected,
              const std::string& fallback) {
    engine::Log::Warning("game data, " + where + ": " + engine::ShownJson(value) + " is not " + expected +
                         "; read as " + fallback);
}

// The level index is a 32-bit number that completing the level raises by one.
constexpr std::uint64_t MaxCurrentLevel = std::numeric_limits<std::int32_t>::max() - 1;

// Strict about null as well. Fields that may be null go through ReadMapText or ReadOptionalString,
// which test for it before they call this.
std::string ReadString(const Json& json, const std::string& where) {
    if (!json.is_string()) {
        Fail(where, "expected a string");
    }
    return json.get<std::string>();
}

// A text map's value: the maps hold plain texts, so a null text (which another writer may
// leave) reads as the empty text, the value of a new entry.
std::string ReadMapText(const Json& json, const std::string& where) {
    return json.is_null() ? std::string() : ReadString(json, where);
}

// Throws the helper's error again with the entry's place in front, which the helper does not know.
// The settings reader catches it and falls back.
float ReadFloat(const Json& json, const std::string& where) {
    try {
        return JsonHelper::ReadFloat(json);
    } catch (const JsonReadException& e) {
        Fail(where, e.what());
    }
}

// ---- reading: each sets the text's entries into the object given ----

void Read(const Json& json, SettingFloatMap& map, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        // Read outside the try on purpose: only a bad value falls back to "not set", while an
        // unknown key fails the whole read.
        const auto type = ReadEnumKey<SettingType>(key, SettingTypeNames, where);
        try {
            map[type] = ReadFloat(value, where + "." + key);
        } catch (const JsonReadException&) {
            FallBack(where + "." + key, value, "a number", "not set");
        }
    }
}

void Read(const Json& json, SettingStringMap& map, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        const auto type = ReadEnumKey<SettingType>(key, SettingTypeNames, where);
        // Tests the type up front so that ReadMapText cannot throw here. A null value still
        // creates an entry, holding the empty text, whereas a number or an object leaves the map
        // as it was.
        if (value.is_string() || value.is_null()) {
            map[type] = ReadMapText(value, where + "." + key);
        } else {
            FallBack(where + "." + key, value, "a text", "not set");
        }
    }
}

// Two keys have fallbacks because a fresh value exists for them; any other key must hold an
// integer from 0 to 2^64 - 1 or the read fails.
void Read(const Json& json, StateMap& map, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        const std::string at = where + "." + key;
        if (key == "CurrentLevel") {
            std::optional<std::uint64_t> level = IntegerOf<std::uint64_t>(value);
            // The missing value is tested first, as *level may not be read without one. 2147483646
            // is accepted, while 0, 2147483647, -3 and "5" are each read as level 1 with a
            // warning.
            if (!level || *level < 1 || *level > MaxCurrentLevel) {
                FallBack(at, value, "a level number from 1 to " + std::to_string(MaxCurrentLevel), "1");
                level = 1;
            }
            map[key] = *level;
        } else if (key == "IAPCounter") {
            std::optional<std::uint64_t> count = IntegerOf<std::uint64_t>(value);
            if (!count) {
                FallBack(at, value, "a count from 0", "0");
                count = 0;
            }
            map[key] = *count;
        } else {
            map[key] = ReadInteger<std::uint64_t>(value, at);
        }
    }
}

void Read(const Json& json, ProfileDataMap& map, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        map[key] = ReadMapText(value, where + "." + key);
    }
}

// Has no fallback: one value outside the signed 32-bit range, such as 2147483648, fails the read
// of the whole document.
void Read(const Json& json, PlayerStatDataMap& map, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        map[key] = ReadInteger<std::int32_t>(value, where + "." + key);
    }
}

void Read(const Json& json, GameDataHistory& history, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        // A null Records counts as absent and leaves the map as it is, in line with null members
        // of the document itself. Other keys in the object are ignored.
        if (key == "Records" && !value.is_null()) {
            for (const auto& [name, count] : Object(value, where + ".Records").items()) {
                history.Records[name] = ReadInteger<std::uint32_t>(count, where + ".Records." + name);
            }
        }
    }
}

std::optional<std::string> ReadOptionalString(const Json& json, const std::string& where) {
    if (json.is_null()) {
        return std::nullopt;
    }
    return ReadString(json, where);
}

// Matches keys by exact spelling and skips those it does not know. The three texts may be null,
// which clears them to nullopt; the counters may not, so "rank": null fails the read. The names
// must stay equal to those AppendText writes for this record.
void Read(const Json& json, ProfileSummaryData& profile, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        std::string at = where + "." + key;
        if (key == "username") {
            profile.username = ReadOptionalString(value, at);
        } else if (key == "country") {
            profile.country = ReadOptionalString(value, at);
        } else if (key == "avatarUrl") {
            profile.avatarUrl = ReadOptionalString(value, at);
        } else if (key == "rank") {
            profile.rank = ReadInteger<std::int32_t>(value, at);
        } else if (key == "level") {
            profile.level = ReadInteger<std::int32_t>(value, at);
        } else if (key == "firstTryWins") {
            profile.firstTryWins = ReadInteger<std::int32_t>(value, at);
        } else if (key == "totalPoints") {
            profile.totalPoints = ReadInteger<std::int32_t>(value, at);
        } else if (key == "sevenLetterWord") {
            profile.sevenLetterWord = ReadInteger<std::int32_t>(value, at);
        } else if (key == "sixLetterWord") {
            profile.sixLetterWord = ReadInteger<std::int32_t>(value, at);
        } else if (key == "fiveLetterWord") {
            profile.fiveLetterWord = ReadInteger<std::int32_t>(value, at);
        }
    }
}

void Read(const Json& json, ExchangeDataMap& map, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        std::string at = where + "." + key;
        // Built anew for each entry and assigned whole at the end, so an entry already in the map
        // under that key keeps none of its old fields.
        TypeStringTuple tuple;
        for (const auto& [member, field] : Object(value, at).items()) {
            if (member == "Type") {
                std::string name = ReadString(field, at + ".Type");
                if (auto type = TypeStringTuple::FromTypeName(name)) {
                    tuple.Type = *type;
                } else {
                    // A type name that is not recognised does not fail the read. Its text is kept
                    // in otherTypeName, and Type gets Single as a stand-by value.
                    tuple.Type = NumberType::Single;
                    tuple.otherTypeName = std::move(name);
                }
            } else if (member == "value") {
                tuple.value = ReadString(field, at + ".value");
            }
        }
        map[key] = std::move(tuple);
    }
}

// Fields are taken in whatever order the text has them. A null Amount or an unreadable time fails
// the read, but a null TransactionId becomes the empty text, the same value the writers leave out.
StoreTransaction ReadTransaction(const Json& json, const std::string& where) {
    StoreTransaction transaction;
    for (const auto& [member, value] : Object(json, where).items()) {
        if (member == "Amount") {
            transaction.Amount = ReadInteger<std::int32_t>(value, where + ".Amount");
        } else if (member == "TransactionTime") {
            std::string text = ReadString(value, where + ".TransactionTime");
            auto time = ParseIso8601(text);
            if (!time) {
                Fail(where + ".TransactionTime", "\"" + text + "\" is not a date and time");
            }
            transaction.TransactionTime = *time;
        } else if (member == "TransactionId") {
            transaction.TransactionId = ReadMapText(value, where + ".TransactionId");
        }
    }
    return transaction;
}

void Read(const Json& json, StoreTransactionHistoryList& history, const std::string& where) {
    size_t index = 0;
    for (const Json& element : Array(json, where)) {
        // Names the product by its position, as in "StoreTransactionHistory[0].coins". Errors
        // inside a transaction carry this place too, without the transaction's own position in the
        // list.
        std::string at = where + "[" + std::to_string(index++) + "]";
        StoreTransactionHistoryList::value_type product;
        for (const auto& [key, list] : Object(element, at).items()) {
            std::vector<StoreTransaction> transactions;
            for (const Json& entry : Array(list, at + "." + key)) {
                transactions.push_back(ReadTransaction(entry, at + "." + key));
            }
            product[key] = std::move(transactions);
        }
        // Appends, where the map readers overwrite by key. Reading the same text twice into one
        // list would therefore double the history, which is one reason the target has to be fresh.
        history.push_back(std::move(product));
    }
}

void Read(const Json& json, TutorialDataMap& map, const std::string& where) {
    for (const auto& [key, value] : Object(json, where).items()) {
        const auto type = ReadEnumKey<TutorialType>(key, TutorialTypeNames, where);
        std::optional<std::int32_t> state = IntegerOf<std::int32_t>(value);
        // Rejects the number before it is cast, so that no state outside the enum gets into the
        // map: 3, -1, null or "done" are each stored as Waiting.
        if (!state || *state < static_cast<std::int32_t>(TutorialState::Waiting) ||
            *state > static_cast<std::int32_t>(TutorialState::Completed)) {
            FallBack(where + "." + key, value, "a tutorial state (0, 1 or 2)", "0 (waiting)");
            state = static_cast<std::int32_t>(TutorialState::Waiting);
        }
        // Assigning to a key that is already there keeps its position, so the constructed entries
        // stay ahead of any key the text adds.
        map[type] = static_cast<TutorialState>(*state);
    }
}

// Calls fn with the member of a part and its member name; false for a part without one.
template <typename Fn> bool WithMember(GameData& data, GameDataType part, Fn&& fn) {
    // Each case passes a different type, so fn has to be a generic callable that compiles for all
    // ten members. The name passed is the member's spelling in the document, "SettingFloat", and
    // not the enum's SettingsFloat; it becomes the start of the place in error messages.
    switch (part) {
    case GameDataType::SettingsFloat:
        fn(data.SettingFloat, "SettingFloat");
        return true;
    case GameDataType::SettingsString:
        fn(data.SettingString, "SettingString");
        return true;
    case GameDataType::State:
        fn(data.State, "State");
        return true;
    case GameDataType::GameDataHistory:
        fn(data.GameDataHistory, "GameDataHistory");
        return true;
    case GameDataType::ProfileSummaryData:
        fn(data.ProfileSummaryData, "ProfileSummaryData");
        return true;
    case GameDataType::ProfileData:
        fn(data.ProfileData, "ProfileData");
        return true;
    case GameDataType::PlayerStatData:
        fn(data.PlayerStatData, "PlayerStatData");
        return true;
    case GameDataType::ExchangeData:
        fn(data.ExchangeData, "ExchangeData");
        return true;
    case GameDataType::StoreTransactionHistory:
        fn(data.StoreTransactionHistory, "StoreTransactionHistory");
        return true;
    case GameDataType::TutorialData:
        fn(data.TutorialData, "TutorialData");
        return true;
    default:
        return false;
    }
}

// The document's members in text order, with the part each one is.
constexpr std::array<std::pair<std::string_view, GameDataType>, 10> Members = {{
    {"SettingFloat", GameDataType::SettingsFloat},
    {"SettingString", GameDataType::SettingsString},
    {"State", GameDataType::State},
    {"GameDataHistory", GameDataType::GameDataHistory},
    {"ProfileSummaryData", GameDataType::ProfileSummaryData},
    {"ProfileData", GameDataType::ProfileData},
    {"PlayerStatData", GameDataType::PlayerStatData},
    {"ExchangeData", GameDataType::ExchangeData},
    {"StoreTransactionHistory", GameDataType::StoreTransactionHistory},
    {"TutorialData", GameDataType::TutorialData},
}};

} // namespace

// Walks the members in the order of the text and finds the part for each by name. A throw part way
// through leaves the members already read in data, so a caller that catches it should discard the
// object.
void GameDataJson::Read(const Json& json, GameData& data) {
    if (!json.is_object()) {
        Fail("document", "expected an object");
    }
    for (const auto& item : json.items()) {
        const Json& value = item.value();
        // Skipped before the part readers run, since they would refuse null for not being an
        // object or an array.
        if (value.is_null()) {
            continue;
        }
        for (const auto& [member, part] : Members) {
            if (member == item.key()) {
                WithMember(data, part,
                           [&](auto& target, const char* where) { ::Read(value, target, where); });
                break;
            }
        }
    }
}

// For a part without a member WithMember returns false and nothing changes. The dirty set is not
// touched here.
void GameDataJson::ReplacePart(GameData& data, GameDataType part, const Json& json) {
    if (json.is_null()) {
        Fail(GameDataTypeName(part), "expected a value, found null");
    }
    WithMember(data, part, [&](auto& target, const char* where) {
        // Starts from an empty part, not from the one GameData constructs. A replaced TutorialData
        // thus holds only the entries in json, without the three that a fresh document starts
        // with.
        std::remove_reference_t<decltype(target)> fresh{};
        ::Read(json, fresh, where);
        // Assigned only once the read has succeeded, so a throw leaves the old part whole.
        target = std::move(fresh);
    });
}

// The library finds this by argument type when a GameData is requested from JSON. Its
// get<GameData>() default-constructs the object first, which meets the demand for a fresh
// document; get_to would read into whatever the object already holds.
void from_json(const nlohmann::ordered_json& json, GameData& data) {
    GameDataJson::Read(json, data);
}

void ReplaceJsonPart(GameData& data, GameDataType part, const nlohmann::ordered_json& json) {
    GameDataJson::ReplacePart(data, part, json);
}
