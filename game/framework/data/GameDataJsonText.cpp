// The document's text written straight from it, without the tree (GameDataJson::WriteText).
#include "game/framework/data/GameDataJson.h"

#include "game/framework/data/GameDataJsonNames.h"
#include "game/framework/utilities/DateTime.h"
#include "game/framework/utilities/JsonHelper.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using Json = nlohmann::ordered_json;

using GameDataJsonNames::SettingTypeNames;
using GameDataJsonNames::TutorialTypeNames;

// Each appends what JsonHelper::Dump writes for the matching Write above, except that floats
// are written in their own shortest digits (JsonHelper::FloatText).

void AppendString(std::string& out, std::string_view text) {
    // Printable ASCII without quote or backslash is written as it is; anything else goes
    // through the JSON library, which escapes and replaces invalid UTF-8.
    for (char c : text) {
        // Plain char may be signed, in which case bytes from 0x80 up would be negative and the
        // range test would be wrong for them.
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e || c == '"' || c == '\\') {
            // One such character sends the whole text through the library. Nothing has been
            // appended yet and Dump supplies the surrounding quotes, so the function must return
            // here.
            out += JsonHelper::Dump(Json(std::string(text)));
            return;
        }
    }
    out += '"';
    out.append(text);
    out += '"';
}

template <typename N> void AppendInteger(std::string& out, N value) {
    // The longest 64-bit values, -9223372036854775808 and 18446744073709551615, take 20
    // characters, so to_chars cannot run out of room. It writes no terminating zero, hence the
    // append up to written.ptr.
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

// Writes the comma before a key instead of after a value, so no trailing comma has to be removed.
// The caller keeps one flag per object, starting at true: the first key gives "a": and the next
// ,"b":.
void AppendKey(std::string& out, bool& first, std::string_view key) {
    if (!first) {
        out += ',';
    }
    first = false;
    AppendString(out, key);
    out += ':';
}

// Must choose the same key as EnumKey in the tree writer, and one that ReadEnumKey accepts.
// SettingType 2 gives "Music", while 7 or -1 are written as "7" and "-1". The sign is tested
// before the cast to size_t.
template <typename E, size_t N>
void AppendEnumKey(std::string& out, bool& first, E value, const std::array<std::string_view, N>& names) {
    auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && static_cast<size_t>(index) < N) {
        AppendKey(out, first, names[static_cast<size_t>(index)]);
    } else {
        AppendKey(out, first, std::to_string(index));
    }
}

// Writes `map` as an object; `entry(first, key, value)` appends each key and value.
template <typename Map, typename Entry> void AppendObject(std::string& out, const Map& map, Entry entry) {
    out += '{';
    bool first = true;
    // Follows the map's own order, so entries are saved as they were first added. An empty map
    // gives {}. The callback has to append exactly one key and one value, as nothing here
    // separates them.
    for (const auto& [key, value] : map) {
        entry(first, key, value);
    }
    out += '}';
}

void AppendText(std::string& out, const SettingFloatMap& map) {
    AppendObject(out, map, [&out](bool& first, auto key, float value) {
        AppendEnumKey(out, first, key, SettingTypeNames);
        out += JsonHelper::FloatText(value);
    });
}

void AppendText(std::string& out, const SettingStringMap& map) {
    AppendObject(out, map, [&out](bool& first, auto key, const std::string& value) {
        AppendEnumKey(out, first, key, SettingTypeNames);
        AppendString(out, value);
    });
}

// Serves the maps with text keys and plain values: texts and integers of several widths.
template <typename V> void AppendPlain(std::string& out, const nlohmann::ordered_map<std::string, V>& map) {
    AppendObject(out, map, [&out](bool& first, const std::string& key, const V& value) {
        AppendKey(out, first, key);
        // Has to be decided at compile time, because neither branch compiles for the other's value
        // type.
        if constexpr (std::is_same_v<V, std::string>) {
            AppendString(out, value);
        } else {
            AppendInteger(out, value);
        }
    });
}

// An absent text is written as null and an empty one as "", so the reader can tell them apart.
void AppendText(std::string& out, const std::optional<std::string>& text) {
    if (text) {
        AppendString(out, *text);
    } else {
        out += "null";
    }
}

// The keys are spelled out with their punctuation, so only username lacks a leading comma. Names
// and order must match what ToDictionary gives the tree writer, and the names must match the
// profile reader; a renamed key would be skipped as unknown on the next read.
void AppendText(std::string& out, const ProfileSummaryData& p) {
    out += "{\"username\":";
    AppendText(out, p.username);
    out += ",\"country\":";
    AppendText(out, p.country);
    out += ",\"avatarUrl\":";
    AppendText(out, p.avatarUrl);
    const std::pair<std::string_view, std::int32_t> numbers[] = {
        {",\"rank\":", p.rank},
        {",\"level\":", p.level},
        {",\"firstTryWins\":", p.firstTryWins},
        {",\"totalPoints\":", p.totalPoints},
        {",\"sevenLetterWord\":", p.sevenLetterWord},
        {",\"sixLetterWord\":", p.sixLetterWord},
        {",\"fiveLetterWord\":", p.fiveLetterWord},
    };
    for (const auto& [name, value] : numbers) {
        out.append(name);
        AppendInteger(out, value);
    }
    out += '}';
}

void AppendText(std::string& out, const ExchangeDataMap& map) {
    AppendObject(out, map, [&out](bool& first, const std::string& key, const auto& tuple) {
        AppendKey(out, first, key);
        // Type and value are fixed keys, so they are written directly; the type name itself goes
        // through AppendString because it may be a text taken from an earlier document.
        out += "{\"Type\":";
        AppendString(out, tuple.StoredTypeName());
        out += ",\"value\":";
        AppendString(out, tuple.value);
        out += '}';
    });
}

// Nests an array of products, an object per product and an array of transactions per key. With no
// history it gives [], and a key without transactions gives "key":[].
void AppendText(std::string& out, const StoreTransactionHistoryList& history) {
    out += '[';
    for (size_t i = 0; i < history.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += '{';
        // Declared inside the loop so that each product's object starts again without a comma.
        bool first = true;
        for (const auto& [key, transactions] : history[i]) {
            AppendKey(out, first, key);
            out += '[';
            for (size_t j = 0; j < transactions.size(); ++j) {
                out += j > 0 ? ",{\"Amount\":" : "{\"Amount\":";
                AppendInteger(out, transactions[j].Amount);
                out += ",\"TransactionTime\":\"";
                // The date's text is digits and signs only.
                AppendLocalIso8601(out, transactions[j].TransactionTime);
                out += '"';
                // An empty id is left out altogether, as in the tree writer; the reader then
                // leaves the field at its constructed value.
                if (!transactions[j].TransactionId.empty()) {
                    out += ",\"TransactionId\":";
                    AppendString(out, transactions[j].TransactionId);
                }
                out += '}';
            }
            out += ']';
        }
        out += '}';
    }
    out += ']';
}

void AppendText(std::string& out, const TutorialDataMap& map) {
    AppendObject(out, map, [&out](bool& first, auto key, auto value) {
        AppendEnumKey(out, first, key, TutorialTypeNames);
        // Written as a number, the only form the tutorial reader accepts for a state.
        AppendInteger(out, static_cast<std::int32_t>(value));
    });
}

} // namespace

// Appends the members in one pass, each with its key and comma in the literal. A member added,
// renamed or moved here needs the same change in GameDataJson::Write, and its name must be in the
// reader's Members table to be read back.
std::string GameDataJson::WriteText(const GameData& data) {
    std::string out;
    // Only saves the first few reallocations; a longer document still grows the string as needed.
    out.reserve(1024);
    out += "{\"SettingFloat\":";
    AppendText(out, data.SettingFloat);
    out += ",\"SettingString\":";
    AppendText(out, data.SettingString);
    out += ",\"State\":";
    AppendPlain(out, data.State);
    // The history has a single field, so its object is opened in this literal and closed by the
    // brace that begins the next one.
    out += ",\"GameDataHistory\":{\"Records\":";
    AppendPlain(out, data.GameDataHistory.Records);
    out += "},\"ProfileSummaryData\":";
    AppendText(out, data.ProfileSummaryData);
    out += ",\"ProfileData\":";
    AppendPlain(out, data.ProfileData);
    out += ",\"PlayerStatData\":";
    AppendPlain(out, data.PlayerStatData);
    out += ",\"ExchangeData\":";
    AppendText(out, data.ExchangeData);
    out += ",\"StoreTransactionHistory\":";
    AppendText(out, data.StoreTransactionHistory);
    out += ",\"TutorialData\":";
    AppendText(out, data.TutorialData);
    out += '}';
    return out;
}

std::string WriteJsonText(const GameData& data) {
    return GameDataJson::WriteText(data);
}
