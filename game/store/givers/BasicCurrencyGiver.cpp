/*
 * Turns a currency item into a balance change: the subtype picks a currency from a map filled by
 * the constructor, and that currency's name becomes the key given to the exchange manager.
 */
#include "game/store/givers/BasicCurrencyGiver.h"

#include "engine/core/Log.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/store/exchange/ExchangeManager.h"
#include "game/store/product/CurrencyExtension.h"
#include "game/store/product/ProductCollection.h"

BasicCurrencyGiver::BasicCurrencyGiver() {
    currencyTypes.emplace(ProductBlockSubType::Gem, Currency::Gem);
    currencyTypes.emplace(ProductBlockSubType::Coin, Currency::Coin);
}

void BasicCurrencyGiver::Give(const ProductBlock& productBlock, engine::Delegate<void()> onComplete,
                              engine::Delegate<void()> onFail) {
    auto it = currencyTypes.find(productBlock.subType);
    if (it == currencyTypes.end()) {
        engine::Log::Error("BasicCurrencyGiver has no currency for the subtype " +
                           MemberName(productBlock.subType));
        if (onFail) {
            onFail();
        }
        return;
    }
    // The balance changes before onComplete runs, so the callback already sees the new amount: a
    // Coin item of 500 adds 500 under "Coin".
    GameInstaller::Instance()->SystemLocator().ExchangeManager()->DoExchange(
        CurrencyExtension::GetString(it->second), productBlock.amount);
    if (onComplete) {
        onComplete();
    }
}
