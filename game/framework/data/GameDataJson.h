#pragma once
// The JSON text of the game-data document, a persisted format: documents written by
// earlier runs must read back. Writing gives one object with the ten members in
// declaration order; setting and tutorial keys as their names; tutorial states as numbers;
// floats as JsonHelper writes them; a balance as {"Type":<type name>,"value":"100.0"};
// a transaction time as local ISO 8601 with offset.
// Reading starts from a fresh document: unknown members are skipped, map entries are set
// into the constructed maps (so TutorialData keeps its three entries), list elements are
// appended, record members missing from the text keep their values, a member given as
// null keeps its constructed value, and a null text in a text map (SettingString,
// ProfileData) reads as the empty text. A scalar entry whose value does not read (a setting's
// value, a tutorial state other than 0 to 2, State "CurrentLevel" outside 1 to 2^31 - 2 and
// "IAPCounter" outside 0 to 2^64 - 1) is read as a fresh document has it (a setting left
// unset, the state 0, the level 1, the count 0) with one warning naming it. Anything else
// of the wrong shape fails the whole read with JsonReadException (or nlohmann's parse error
// for text that is not JSON, engine::JsonTooDeep for text nested too deep).
#include "game/framework/data/GameData.h"

#include <nlohmann/json.hpp>

class GameDataJson {
  public:
    static nlohmann::ordered_json Write(const GameData& data);
    // The text JsonHelper::Dump gives for Write(data), written straight from the document
    // without building the tree: it runs at every save.
    static std::string WriteText(const GameData& data);
    // Reads into data, which should be freshly constructed.
    static void Read(const nlohmann::ordered_json& json, GameData& data);
    // Replaces one part with a new object read from json; json must not be null.
    static void ReplacePart(GameData& data, GameDataType part, const nlohmann::ordered_json& json);
};
