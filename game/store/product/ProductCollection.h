#pragma once
// The catalogue records, held by the data asset "ProductCollection" (the game never makes
// them). The asset is JSON; enumeration fields take a member name or its number:
//   {"ProductCollections": [{"productStoreType": "Currency", "Name": "Coins", "Description": "...",
//     "ListOfProductBlocks": [{"id": "coins_small", "name": "...", "description": "...",
//       "isAvailable": true, "priceType": "IAP",
//       "priceBlock": {"Amount": 0.99, "AmountString": "USD", "Currency": "Dollar", "id": 0},
//       "googlePlayId": "coins_small", "appleStoreId": "", "icon": "ProductIcons/Currency/Coin",
//       "productType": "Consumable", "availableCount": -1, "availableTime": 0,
//       "listOfProductBlocks": [{"type": "Currency", "subType": "Coin", "amount": 500}]}]}]}
// Fields left out keep the defaults below. The records are shared: the in-app provider
// writes the store's prices and texts into them.
#include "game/store/product/ProductEnums.h"
#include "services/purchasing/PurchasingTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct PriceBlock {
    float Amount = 0.0f;
    // For real-money prices, the ISO 4217 currency code shown before the amount.
    std::string AmountString;
    ::Currency Currency = ::Currency::Coin;
    std::int32_t id = 0;
};

// One content item, handed out by the giver of its type.
struct ProductBlock {
    ProductBlock() = default;
    ProductBlock(ProductBlockType blockType, ProductBlockSubType blockSubType, float blockAmount)
        : type(blockType), subType(blockSubType), amount(blockAmount) {}

    ProductBlockType type = ProductBlockType::Currency;
    ProductBlockSubType subType = ProductBlockSubType::None;
    float amount = 0.0f;

    // The editor's choice list for subType: every marked subtype in member order, itself
    // when it belongs to type and None otherwise, each with the member's name.
    std::vector<std::pair<std::string, ProductBlockSubType>> GetSubtypeValues() const;
};

// One product.
struct ListOfProductBlock {
    std::string id;
    std::string name;
    std::string description;
    bool isAvailable = true;
    PriceType priceType = PriceType::InGame;
    PriceBlock priceBlock;
    std::string googlePlayId;
    std::string appleStoreId;
    std::vector<ProductBlock> listOfProductBlocks;
    // The resource name of the picture shown in the store.
    std::string icon;
    services::ProductType productType = services::ProductType::Consumable;
    // -1: no limit. Without a window a lifetime limit, with one the purchases per window.
    std::int32_t availableCount = -1;
    // Seconds, at most 100 years; 0 or less: no window.
    float availableTime = 0.0f;

    const std::string& GetStoreID() const { return googlePlayId; }
};

// One store category.
struct ProductTypeBlock {
    ProductBlockType productStoreType = ProductBlockType::Currency;
    std::string Name;
    std::string Description;
    std::vector<ListOfProductBlock> ListOfProductBlocks;
};

struct ProductCollection {
    std::vector<ProductTypeBlock> ProductCollections;
};

void from_json(const nlohmann::json& json, PriceBlock& value);
void from_json(const nlohmann::json& json, ProductBlock& value);
void from_json(const nlohmann::json& json, ListOfProductBlock& value);
void from_json(const nlohmann::json& json, ProductTypeBlock& value);
void from_json(const nlohmann::json& json, ProductCollection& value);
