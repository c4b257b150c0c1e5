/*
 * Turns each event record into the three forms the analytics controllers consume. GetJson goes
 * through JsonHelper and the to_json overloads, while GetParameters and GetDictionary wrap a
 * single integer through the helpers One and OneField. The records hold no shared state, so each
 * call builds its result afresh from the record's fields. Keys are written out separately for each
 * form, so renaming one leaves the others as they were.
 */
#include "game/framework/analytics/AnalyticEvents.h"

#include "game/framework/utilities/JsonHelper.h"

namespace AnalyticEvents {

namespace {

// Widens the int to 64 bits for the parameter; One("level", 3) gives a list with one parameter,
// level = 3.
std::vector<services::Parameter> One(const char* key, int value) {
    return {services::Parameter{key, static_cast<std::int64_t>(value)}};
}

// The box holds a plain int, so a reader must use any_cast<int>; asking for a 64-bit integer would
// throw.
std::map<std::string, std::any> OneField(const char* key, int value) {
    return {{key, std::any(value)}};
}

} // namespace

// The records' public fields, in declaration order, as JsonHelper writes any record.
void to_json(nlohmann::ordered_json& json, const BasicEvent& e) {
    // The double braces matter: a list of name and value pairs becomes a JSON object, so level 3
    // gives an object whose "level" is 3.
    json = {{"level", e.level}};
}
void to_json(nlohmann::ordered_json& json, const Rewarded_Watched& e) {
    // ordered_json keeps insertion order, so Location comes before Move; a plain json object would
    // sort its keys.
    json = {{"Location", e.Location}, {"Move", e.Move}};
}
void to_json(nlohmann::ordered_json& json, const Level_Started& e) {
    json = {{"Level_No", e.Level_No}};
}
void to_json(nlohmann::ordered_json& json, const Level_Completed& e) {
    json = {{"Level_No", e.Level_No}};
}
void to_json(nlohmann::ordered_json& json, const Level_Failed& e) {
    json = {{"Level_No", e.Level_No}};
}
void to_json(nlohmann::ordered_json& json, const Tutorial_Started& e) {
    json = {{"TutorialStepNo", e.TutorialStepNo}};
}
void to_json(nlohmann::ordered_json& json, const Tutorial_Completed& e) {
    json = {{"TutorialStepNo", e.TutorialStepNo}};
}

std::string BasicEvent::GetJson() const {
    // Passes itself as its concrete type, which is why every record has its own override instead
    // of sharing one in the base.
    return JsonHelper::ToJson(*this);
}
std::vector<services::Parameter> BasicEvent::GetParameters() const {
    return One("level", level);
}
std::map<std::string, std::any> BasicEvent::GetDictionary() const {
    return OneField("level", level);
}

std::string Rewarded_Watched::GetJson() const {
    return JsonHelper::ToJson(*this);
}
std::vector<services::Parameter> Rewarded_Watched::GetParameters() const {
    return One("Location", Move);
}
std::map<std::string, std::any> Rewarded_Watched::GetDictionary() const {
    return OneField("Location", Move);
}

std::string Level_Started::GetJson() const {
    return JsonHelper::ToJson(*this);
}
std::vector<services::Parameter> Level_Started::GetParameters() const {
    // The key here and in the dictionary is "LevelNo", while the JSON text uses the field name
    // "Level_No".
    return One("LevelNo", Level_No);
}
std::map<std::string, std::any> Level_Started::GetDictionary() const {
    return OneField("LevelNo", Level_No);
}

std::string Level_Completed::GetJson() const {
    return JsonHelper::ToJson(*this);
}
std::vector<services::Parameter> Level_Completed::GetParameters() const {
    return One("LevelNo", Level_No);
}
std::map<std::string, std::any> Level_Completed::GetDictionary() const {
    return OneField("LevelNo", Level_No);
}

std::string Level_Failed::GetJson() const {
    return JsonHelper::ToJson(*this);
}
std::vector<services::Parameter> Level_Failed::GetParameters() const {
    return One("LevelNo", Level_No);
}
std::map<std::string, std::any> Level_Failed::GetDictionary() const {
    return OneField("LevelNo", Level_No);
}

std::string Tutorial_Started::GetJson() const {
    return JsonHelper::ToJson(*this);
}
std::vector<services::Parameter> Tutorial_Started::GetParameters() const {
    // All three forms of the tutorial records share the key "TutorialStepNo".
    return One("TutorialStepNo", TutorialStepNo);
}
std::map<std::string, std::any> Tutorial_Started::GetDictionary() const {
    return OneField("TutorialStepNo", TutorialStepNo);
}

std::string Tutorial_Completed::GetJson() const {
    return JsonHelper::ToJson(*this);
}
std::vector<services::Parameter> Tutorial_Completed::GetParameters() const {
    return One("TutorialStepNo", TutorialStepNo);
}
std::map<std::string, std::any> Tutorial_Completed::GetDictionary() const {
    return OneField("TutorialStepNo", TutorialStepNo);
}

} // namespace AnalyticEvents
