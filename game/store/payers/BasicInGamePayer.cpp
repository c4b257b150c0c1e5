/*
 * Pays prices out of the exchange manager's balances: the product form passes on its price block,
 * and the price form takes the amount only after CanPay agrees.
 */
#include "game/store/payers/BasicInGamePayer.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/store/exchange/ExchangeManager.h"
#include "game/store/product/CurrencyExtension.h"
#include "game/store/product/ProductCollection.h"

namespace {
ExchangeManager& Exchange() {
    return *GameInstaller::Instance()->SystemLocator().ExchangeManager();
}
} // namespace

void BasicInGamePayer::Pay(const ListOfProductBlock& product, engine::Delegate<void()> onComplete,
                           engine::Delegate<void()> onFail) {
    Pay(product.priceBlock, std::move(onComplete), std::move(onFail));
}

void BasicInGamePayer::Pay(const PriceBlock& priceBlock, engine::Delegate<void()> onComplete,
                           engine::Delegate<void()> onFail) {
    // The check and the charge both read this copy, so the amount tested is the amount taken.
    const PriceBlock price = priceBlock;
    if (CanPay(price)) {
        // Charging is adding a negative change: a balance of 100 and a price of 30 leave 70.
        Exchange().DoExchange(CurrencyExtension::GetString(price.Currency), -price.Amount);
        if (onComplete) {
            onComplete();
        }
    } else if (onFail) {
        onFail();
    }
}

// A missing balance counts as 0, so a price of 0 can still be paid.
bool BasicInGamePayer::CanPay(const PriceBlock& priceBlock) {
    return Exchange().GetExchange(CurrencyExtension::GetString(priceBlock.Currency), 0.0f) >=
           priceBlock.Amount;
}
