/*
 * Fills the catalogue records from JSON. Each from_json overload reads one record through the Read
 * helpers, and nested records and lists lead back to the overload of their own type. An absent
 * field is skipped, which leaves the record's default in place. The range checks throw, and since
 * nothing here catches, one bad value ends the whole read.
 */
#include "game/store/product/ProductCollection.h"
#include "engine/core/JsonLimits.h"

#include "engine/resources/AssetValues.h"
#include "game/framework/utilities/CategoryExtensions.h"
#include "game/framework/utilities/EnumReads.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <type_traits>

namespace {

// The DescribedEnum constraint makes this overload win over the general template below for
// described enumerations, so they go through the read that accepts names as well as numbers.
template <DescribedEnum E> void Read(const nlohmann::json& json, const char* field, E& out) {
    if (auto it = json.find(field); it != json.end()) {
        out = ReadEnumMember<E>(*it, field);
    }
}

// Numbers go through the checked reads: a cast of an out-of-range JSON number is undefined.
template <typename T> void Read(const nlohmann::json& json, const char* field, T& out) {
    if (auto it = json.find(field); it != json.end()) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            out = engine::AssetInt32(*it, field);
        } else if constexpr (std::is_same_v<T, float>) {
            out = engine::AssetFloat(*it, field);
        } else {
            // A field of another arithmetic type, such as double, stops the build here until it
            // gets a checked branch of its own. bool may pass, as the library itself refuses a
            // JSON value that is not a boolean.
            static_assert(!std::is_arithmetic_v<T> || std::is_same_v<T, bool>,
                          "read numbers through a checked read");
            it->get_to(out);
        }
    }
}

// A negative amount would take from the player what the product gives, a negative price pay
// the player for it.
void RequireNotNegative(const nlohmann::json& json, const char* field, float value) {
    // An absent field leaves the default 0, which passes, so json.at is reached only when the
    // field exists.
    if (value < 0.0f) {
        throw std::invalid_argument(std::string(field) + ": " + engine::ShownJson(json.at(field)) +
                                    " is below 0");
    }
}

// A purchase window of 100 years at most: the end of a longer one is past what a time holds.
constexpr float MaxAvailableTime = 100.0f * 365.25f * 24.0f * 3600.0f;

// A name's position in the table is cast to the enumeration, so the order must match its
// numbering: "NonConsumable" is at index 1 and gives the member with value 1.
services::ProductType ReadProductType(const nlohmann::json& value) {
    static constexpr const char* names[] = {"Consumable", "NonConsumable", "Subscription"};
    if (value.is_string()) {
        for (int i = 0; i < 3; ++i) {
            if (value.get<std::string>() == names[i]) {
                return static_cast<services::ProductType>(i);
            }
        }
        throw std::invalid_argument("productType: \"" + value.get<std::string>() +
                                    "\" is not Consumable, NonConsumable or Subscription");
    }
    return static_cast<services::ProductType>(engine::AssetInt32(value, "productType"));
}

} // namespace

std::vector<std::pair<std::string, ProductBlockSubType>> ProductBlock::GetSubtypeValues() const {
    std::vector<std::pair<std::string, ProductBlockSubType>> values;
    for (ProductBlockSubType sub : CategoryExtensions::GetSubcategories<ProductBlockSubType>(type)) {
        values.emplace_back(MemberName(sub), sub);
    }
    return values;
}

void from_json(const nlohmann::json& json, PriceBlock& value) {
    Read(json, "Amount", value.Amount);
    RequireNotNegative(json, "Amount", value.Amount);
    Read(json, "AmountString", value.AmountString);
    Read(json, "Currency", value.Currency);
    Read(json, "id", value.id);
}

void from_json(const nlohmann::json& json, ProductBlock& value) {
    Read(json, "type", value.type);
    Read(json, "subType", value.subType);
    Read(json, "amount", value.amount);
    RequireNotNegative(json, "amount", value.amount);
}

// The checks of the parts apply here too: a negative price or a negative amount in one content
// item throws out of this call.
void from_json(const nlohmann::json& json, ListOfProductBlock& value) {
    Read(json, "id", value.id);
    Read(json, "name", value.name);
    Read(json, "description", value.description);
    Read(json, "isAvailable", value.isAvailable);
    Read(json, "priceType", value.priceType);
    Read(json, "priceBlock", value.priceBlock);
    Read(json, "googlePlayId", value.googlePlayId);
    Read(json, "appleStoreId", value.appleStoreId);
    Read(json, "listOfProductBlocks", value.listOfProductBlocks);
    Read(json, "icon", value.icon);
    if (auto it = json.find("productType"); it != json.end()) {
        value.productType = ReadProductType(*it);
    }
    Read(json, "availableCount", value.availableCount);
    Read(json, "availableTime", value.availableTime);
    // The limit is 100 * 365.25 * 24 * 3600 = 3155760000. Floats of this size are 256 apart, so a
    // value a few seconds above it rounds to the same float and still passes.
    if (value.availableTime > MaxAvailableTime) {
        throw std::invalid_argument("availableTime: " + engine::ShownJson(json.at("availableTime")) +
                                    " is more than 3155760000 seconds (100 years)");
    }
}

// Keys match by exact case: a category has "Name" where a product has "name". A key in the wrong
// case is skipped like an absent one.
void from_json(const nlohmann::json& json, ProductTypeBlock& value) {
    Read(json, "productStoreType", value.productStoreType);
    Read(json, "Name", value.Name);
    Read(json, "Description", value.Description);
    Read(json, "ListOfProductBlocks", value.ListOfProductBlocks);
}

void from_json(const nlohmann::json& json, ProductCollection& value) {
    // Anything but an object would otherwise read as an empty catalogue, with no word said.
    if (!json.is_object()) {
        throw std::invalid_argument("ProductCollection: " + engine::ShownJson(json) + " is not an object");
    }
    // An object without this key, such as {}, is accepted and leaves the list at its empty
    // default.
    Read(json, "ProductCollections", value.ProductCollections);
}
