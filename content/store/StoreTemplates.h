#pragma once
// The store's content: the "Currencies" sprite sheet (one procedural sprite per currency,
// named after it, for inline prices such as <sprite="Currencies" name="Coin">), the store
// screen "UI/Overlay/StorePanel", and for each category type of the shipped catalogue the
// pooled templates "Prefabs/Store/{type}_Store_Content", "..._Store_Banner" and
// "..._Store_Product" (their pools are declared in "PoolContainers/UIPools").
#include "game/store/product/ProductEnums.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
}

namespace content::store {

inline constexpr std::array<ProductBlockType, 2> StoreCategoryTypes{ProductBlockType::Currency,
                                                                    ProductBlockType::Item};

void RegisterStoreTemplates();
void RegisterCurrencySprites();
// A sprite of the "Currencies" sheet, made with the sheet on first use.
const engine::Sprite* CurrencySprite(const std::string& name);
// "Prefabs/Store/" followed by the pool id.
std::string StorePrefabPath(const std::string& poolId);

} // namespace content::store
