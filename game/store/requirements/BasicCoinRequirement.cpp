/*
 * Passes when the balance the exchange manager holds for this requirement's currency lies within
 * the bounds, both included, with 0 as the fallback balance.
 */
#include "game/store/requirements/BasicCoinRequirement.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/store/exchange/ExchangeManager.h"
#include "game/store/product/CurrencyExtension.h"

bool BasicCoinRequirement::Check(float minValue, float maxValue) {
    float balance = GameInstaller::Instance()->SystemLocator().ExchangeManager()->GetExchange(
        CurrencyExtension::GetString(currencyType()), 0.0f);
    return minValue <= balance && balance <= maxValue;
}
