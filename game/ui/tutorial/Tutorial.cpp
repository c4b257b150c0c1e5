/*
 * Reads a tutorial record from JSON, copies records and names their types. from_json starts from a
 * default record and overwrites just the keys that are present, checking each value as it goes; a
 * bad value throws with the path of the field in the message. The two name tables serve as the
 * text form of the enums, for reading and, with the types, for log messages.
 */
#include "game/ui/tutorial/Tutorial.h"

#include "game/framework/utilities/AssetFields.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// The position in each table is the enum's number, so the order must follow the enumerators:
// "SecondTouch" is 2 and "Completed" is 2.
constexpr std::array<std::string_view, 4> TypeNames{"StartButton", "FirstTouch", "SecondTouch", "ThirdTouch"};
constexpr std::array<std::string_view, 3> StateNames{"Waiting", "Ongoing", "Completed"};

// Accepts a name or a number: "Ongoing" and 1 give the same state. Names must match exactly,
// including case, and an unknown one throws. Numbers are read with the bounds 0 to N - 1, which is
// 0 to 3 for types and 0 to 2 for states.
template <std::size_t N>
std::int32_t EnumValue(const nlohmann::json& value, const std::array<std::string_view, N>& names,
                       const std::string& where) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == name) {
                return static_cast<std::int32_t>(i);
            }
        }
        throw std::invalid_argument(where + ": \"" + name + "\" is not one of its names");
    }
    return AssetFields::Int(value, where, 0, static_cast<std::int32_t>(N) - 1);
}

// Gives null for an absent key, which lets callers keep the default. The pointer refers into the
// object, so it is valid only while that object lives unchanged.
const nlohmann::json* Find(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

// Copies field by field into a default record; tutorialMetaData is not among the copied fields and
// keeps its default.
Tutorial Tutorial::Clone() const {
    Tutorial copy;
    copy.isActive = isActive;
    copy.type = type;
    copy.CurrentAmount = CurrentAmount;
    copy.state = state;
    copy.tutorialData = tutorialData;
    copy.isPreventScrolling = isPreventScrolling;
    return copy;
}

std::string TutorialTypeName(TutorialType type) {
    // The cast turns a negative value into a very large index, so the one comparison catches both
    // ends: -1 gives "-1" and 7 gives "7".
    const auto index = static_cast<std::size_t>(type);
    return index < TypeNames.size() ? std::string(TypeNames[index]) : std::to_string(static_cast<int>(type));
}

void from_json(const nlohmann::json& json, Tutorial& tutorial) {
    using AssetFields::Path;
    const std::string at = "tutorial";
    AssetFields::RequireObject(json, at);
    // Clears earlier contents, so absent keys read as defaults and not as leftovers. If a later
    // field throws, the record stays partly filled.
    tutorial = Tutorial{};
    if (const auto* v = Find(json, "isActive")) {
        tutorial.isActive = AssetFields::Bool(*v, Path(at, "isActive"));
    }
    if (const auto* v = Find(json, "type")) {
        tutorial.type = static_cast<TutorialType>(EnumValue(*v, TypeNames, Path(at, "type")));
    }
    if (const auto* v = Find(json, "CurrentAmount")) {
        const std::string where = Path(at, "CurrentAmount");
        // Takes a JSON integer or a string, so 5 and "5" give the same amount; the string form can
        // carry numbers too large for 64 bits. A fraction such as 1.5 is not an integer and goes
        // down the string path.
        std::optional<BigInteger> amount = v->is_number_integer()
                                               ? BigInteger(v->get<std::int64_t>())
                                               : BigInteger::Parse(AssetFields::String(*v, where));
        if (!amount) {
            throw std::invalid_argument(where + ": not a whole number");
        }
        tutorial.CurrentAmount = *amount;
    }
    if (const auto* v = Find(json, "state")) {
        tutorial.state = static_cast<TutorialState>(EnumValue(*v, StateNames, Path(at, "state")));
    }
    if (const auto* v = Find(json, "tutorialData")) {
        const std::string where = Path(at, "tutorialData");
        AssetFields::RequireObject(*v, where);
        if (const auto* amount = Find(*v, "amount")) {
            tutorial.tutorialData.amount = AssetFields::Int(*amount, Path(where, "amount"));
        }
        if (const auto* id = Find(*v, "id")) {
            tutorial.tutorialData.id = AssetFields::Int(*id, Path(where, "id"));
        }
    }
    // An explicit null counts as absent, and the record keeps its default metadata.
    if (const auto* v = Find(json, "tutorialMetaData"); v && !v->is_null()) {
        const std::string where = Path(at, "tutorialMetaData");
        AssetFields::RequireObject(*v, where);
        // Filled separately and attached at the end, so a bad text or colour never leaves
        // half-read metadata on the record.
        auto meta = std::make_shared<TutorialMetaData>();
        if (const auto* text = Find(*v, "text")) {
            meta->text = AssetFields::String(*text, Path(where, "text"));
        }
        if (const auto* color = Find(*v, "textColor")) {
            const std::string cw = Path(where, "textColor");
            AssetFields::RequireObject(*color, cw);
            // Reads one colour channel, with both 0 and 1 allowed. A missing channel takes the
            // fallback of 0, alpha included: {"r": 1, "g": 0.5} gives (1, 0.5, 0, 0), which is
            // fully transparent.
            auto channel = [&](const char* key, float fallback) {
                const auto* c = Find(*color, key);
                if (!c) {
                    return fallback;
                }
                const float f = AssetFields::Float(*c, Path(cw, key));
                if (f < 0.0f || f > 1.0f) {
                    throw std::invalid_argument(Path(cw, key) + ": outside 0 to 1");
                }
                return f;
            };
            meta->textColor = {channel("r", 0), channel("g", 0), channel("b", 0), channel("a", 0)};
        }
        tutorial.tutorialMetaData = std::move(meta);
    }
    if (const auto* v = Find(json, "isPreventScrolling")) {
        tutorial.isPreventScrolling = AssetFields::Bool(*v, Path(at, "isPreventScrolling"));
    }
}
