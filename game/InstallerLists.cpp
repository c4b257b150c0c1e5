// The composition root for the installer's store lists: reads each entry's type and makes
// the configuration asset its class name gives.
#include "engine/core/JsonLimits.h"
#include "game/framework/installer/GameInstallerConfig.h"
#include "game/framework/utilities/EnumReads.h"
#include "game/store/givers/BasicCurrencyGiver.h"
#include "game/store/givers/ProductBlockTypeGiverTuple.h"
#include "game/store/payers/BasicInAppPurchasePayer.h"
#include "game/store/payers/BasicInGamePayer.h"
#include "game/store/payers/PriceTypeGiverTuple.h"
#include "game/store/requirements/BasicCoinRequirement.h"
#include "game/store/requirements/BasicGemRequirement.h"
#include "game/store/requirements/BasicLevelRequirement.h"
#include "game/store/requirements/RequirementTypeRequirementTuple.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace {

// Only text and numbers get through to ReadEnumMember; null, booleans, arrays and objects are
// refused here. The what label opens the error message, so a null type in the first giver is
// reported under "Givers[0]".
template <DescribedEnum E> E ReadType(const nlohmann::json& value, const std::string& what) {
    if (!value.is_string() && !value.is_number()) {
        throw std::invalid_argument(what + ": " + engine::ShownJson(value) +
                                    " is not a member name or number");
    }
    return ReadEnumMember<E>(value, what);
}

// Looks the class name up in kinds and runs the factory found there; the match is exact and
// case-sensitive. JSON null gives a null pointer, a listed name gives a new object, and everything
// else throws.
template <typename Base>
std::shared_ptr<Base> MakeAsset(const nlohmann::json& value,
                                const std::map<std::string, std::function<std::shared_ptr<Base>()>>& kinds,
                                const std::string& what) {
    // Null is a legal asset: the caller still appends the entry, with its type set and its pointer
    // null, so code that reads the lists must expect null.
    if (value.is_null()) {
        return nullptr;
    }
    if (value.is_string()) {
        // The map holds factories rather than objects, so two entries naming the same class each
        // get their own instance.
        if (auto it = kinds.find(value.get<std::string>()); it != kinds.end()) {
            return it->second();
        }
        throw std::invalid_argument(what + ": no configuration asset named \"" + value.get<std::string>() +
                                    "\"");
    }
    throw std::invalid_argument(what + ": " + engine::ShownJson(value) + " is not an asset name");
}

// Calls read(entry, index) for every entry of an array of objects with exactly the two fields.
void ForEachEntry(
    const nlohmann::json& json, const char* list, const char* typeField, const char* assetField,
    const std::function<void(const nlohmann::json&, const nlohmann::json&, const std::string&)>& read) {
    // Null or a single object in place of the list throws here, while an empty array passes and
    // read is never called.
    if (!json.is_array()) {
        throw std::invalid_argument(std::string(list) + " must be an array");
    }
    for (size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& entry = json[i];
        // The index is zero-based: the third giver is labelled "Givers[2]" in every message about
        // it.
        std::string what = std::string(list) + "[" + std::to_string(i) + "]";
        // Both fields present plus a size of 2 proves there is no other key, provided typeField
        // and assetField differ. An entry with an added "note" key has size 3 and is refused, as
        // is one with a misspelt field.
        if (!entry.is_object() || !entry.contains(typeField) || !entry.contains(assetField) ||
            entry.size() != 2) {
            throw std::invalid_argument(what + " must be an object with \"" + typeField + "\" and \"" +
                                        assetField + "\"");
        }
        // The checks above guarantee that both at() calls find their key. The callback runs at
        // once and in array order, so the config lists keep the order of the JSON.
        read(entry.at(typeField), entry.at(assetField), what);
    }
}

} // namespace

// Expects the list itself, not the object around it; "Givers" serves only for messages. Entries
// are appended without clearing config.Givers, so a second call adds to the first, and a throw at
// entry 2 leaves entries 0 and 1 in place. Repeated types are kept.
void InstallerLists::ReadGivers(const nlohmann::json& json, GameInstallerConfig& config) {
    // Built once, on the first call, and shared by later ones. Each lambda's pointer converts to
    // the BaseGiver pointer that MakeAsset returns.
    static const std::map<std::string, std::function<std::shared_ptr<BaseGiver>()>> kinds = {
        {"BasicCurrencyGiver", [] { return std::make_shared<BasicCurrencyGiver>(); }}};
    ForEachEntry(json, "Givers", "productBlockType", "giver",
                 [&](const nlohmann::json& type, const nlohmann::json& asset, const std::string& what) {
                     auto entry = std::make_shared<ProductBlockTypeGiverTuple>();
                     entry->productBlockType = ReadType<ProductBlockType>(type, what);
                     entry->giver = MakeAsset(asset, kinds, what);
                     // Appended only after both reads have succeeded, so a refused entry never
                     // leaves a half-filled tuple in the list.
                     config.Givers.push_back(std::move(entry));
                 });
}

void InstallerLists::ReadPayers(const nlohmann::json& json, GameInstallerConfig& config) {
    // The keys are the exact texts the JSON must use; a new payer class can be named there only
    // once it has a line here.
    static const std::map<std::string, std::function<std::shared_ptr<BasePayer>()>> kinds = {
        {"BasicInGamePayer", [] { return std::make_shared<BasicInGamePayer>(); }},
        {"BasicInAppPurchasePayer", [] { return std::make_shared<BasicInAppPurchasePayer>(); }}};
    ForEachEntry(json, "Payers", "priceType", "payer",
                 [&](const nlohmann::json& type, const nlohmann::json& asset, const std::string& what) {
                     auto entry = std::make_shared<PriceTypeGiverTuple>();
                     entry->priceType = ReadType<PriceType>(type, what);
                     entry->payer = MakeAsset(asset, kinds, what);
                     config.Payers.push_back(std::move(entry));
                 });
}

// Follows the same append-and-throw rules as the two readers above, on config.Requirements.
void InstallerLists::ReadRequirements(const nlohmann::json& json, GameInstallerConfig& config) {
    static const std::map<std::string, std::function<std::shared_ptr<BaseRequirement>()>> kinds = {
        {"BasicLevelRequirement", [] { return std::make_shared<BasicLevelRequirement>(); }},
        {"BasicCoinRequirement", [] { return std::make_shared<BasicCoinRequirement>(); }},
        {"BasicGemRequirement", [] { return std::make_shared<BasicGemRequirement>(); }}};
    ForEachEntry(json, "Requirements", "requirementType", "requirement",
                 [&](const nlohmann::json& type, const nlohmann::json& asset, const std::string& what) {
                     auto entry = std::make_shared<RequirementTypeRequirementTuple>();
                     entry->requirementType = ReadType<RequirementType>(type, what);
                     entry->requirement = MakeAsset(asset, kinds, what);
                     config.Requirements.push_back(std::move(entry));
                 });
}
