#pragma once
// The enumerations of the catalogue; the asset and the saved document store their numbers.
// Each is described for the enumeration utilities (member names, SubcategoryOf markers).
#include "game/framework/utilities/EnumTraits.h"

#include <cstdint>
#include <string>

// The kind of a content item and the category of a store section.
enum class ProductBlockType : std::int32_t { Currency = 0, Item = 1, Skin = 2, NoAds = 3, None = 4 };

// Refines a content item; every member but None is marked with its ProductBlockType.
enum class ProductBlockSubType : std::int32_t { None = 0, Gem = 1, Coin = 2, NoAds = 3 };

enum class PriceType : std::int32_t { IAP = 0, InGame = 1, Rewarded = 2 };

enum class Currency : std::int32_t { Coin = 0, Gem = 1, Dollar = 2, Rewarded = 3, Energy = 4 };

// The verdict of CanPurchase; everything but Success refuses. Failed is never produced.
enum class PurchaseCheckResult : std::int32_t {
    Success = 0,
    Failed = 1,
    AlreadyPurchased = 2,
    NotAvailable = 3,
    TimeLimit = 4
};

template <> struct EnumTraits<ProductBlockType> {
    static constexpr std::string_view Name = "ProductBlockType";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<ProductBlockType>> Members() {
        return {{ProductBlockType::Currency, "Currency"},
                {ProductBlockType::Item, "Item"},
                {ProductBlockType::Skin, "Skin"},
                {ProductBlockType::NoAds, "NoAds"},
                {ProductBlockType::None, "None"}};
    }
};

template <> struct EnumTraits<ProductBlockSubType> {
    static constexpr std::string_view Name = "ProductBlockSubType";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<ProductBlockSubType>> Members() {
        return {{ProductBlockSubType::None, "None"},
                {ProductBlockSubType::Gem, "Gem", SubcategoryOf(ProductBlockType::Currency)},
                {ProductBlockSubType::Coin, "Coin", SubcategoryOf(ProductBlockType::Currency)},
                {ProductBlockSubType::NoAds, "NoAds", SubcategoryOf(ProductBlockType::NoAds)}};
    }
};

template <> struct EnumTraits<PriceType> {
    static constexpr std::string_view Name = "PriceType";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<PriceType>> Members() {
        return {{PriceType::IAP, "IAP"}, {PriceType::InGame, "InGame"}, {PriceType::Rewarded, "Rewarded"}};
    }
};

template <> struct EnumTraits<Currency> {
    static constexpr std::string_view Name = "Currency";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<Currency>> Members() {
        return {{Currency::Coin, "Coin"},
                {Currency::Gem, "Gem"},
                {Currency::Dollar, "Dollar"},
                {Currency::Rewarded, "Rewarded"},
                {Currency::Energy, "Energy"}};
    }
};

template <> struct EnumTraits<PurchaseCheckResult> {
    static constexpr std::string_view Name = "PurchaseCheckResult";
    static constexpr bool Flags = false;
    static std::vector<EnumMember<PurchaseCheckResult>> Members() {
        return {{PurchaseCheckResult::Success, "Success"},
                {PurchaseCheckResult::Failed, "Failed"},
                {PurchaseCheckResult::AlreadyPurchased, "AlreadyPurchased"},
                {PurchaseCheckResult::NotAvailable, "NotAvailable"},
                {PurchaseCheckResult::TimeLimit, "TimeLimit"}};
    }
};

// The member's name ("Currency", "Coin" ...), or its number for a value without one.
template <DescribedEnum E> std::string MemberName(E value) {
    return EnumValue(value).Name();
}
