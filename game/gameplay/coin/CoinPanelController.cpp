/*
 * Keeps a coin label in step with the exchange manager by subscribing while enabled and
 * unsubscribing when disabled. Exchange events, re-enabling and Start all end in the parameterless
 * UpdateCoinText, which reads the balance afresh and does not use the amount carried by the event.
 */
#include "game/gameplay/coin/CoinPanelController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/coin/FormatBigInt.h"
#include "game/store/exchange/ExchangeManager.h"
#include "game/store/exchange/Truncate.h"
#include "game/store/product/CurrencyExtension.h"

namespace {
ExchangeManager& Exchange() {
    return *GameInstaller::Instance()->SystemLocator().ExchangeManager();
}
} // namespace

ExchangeHandler CoinPanelController::Handler() {
    // The cast picks the two-argument overload, since the name alone is ambiguous.
    return ExchangeHandler::Bind<static_cast<void (CoinPanelController::*)(
        const std::string&, const std::any&)>(&CoinPanelController::UpdateCoinText)>(this);
}

void CoinPanelController::OnEnable() {
    Exchange().AddOnExchange(Handler());
    // Changes made while it was hidden would otherwise show only at the next change.
    if (_started) {
        UpdateCoinText();
    }
}

void CoinPanelController::OnDisable() {
    Exchange().RemoveOnExchange(Handler());
}

void CoinPanelController::Start() {
    _started = true;
    UpdateCoinText();
}

void CoinPanelController::UpdateCoinText(const std::string& type, const std::any&) {
    if (type == CurrencyExtension::GetString(Currency::Coin)) {
        UpdateCoinText();
    }
}

void CoinPanelController::UpdateCoinText() {
    float balance = Exchange().GetExchange(CurrencyExtension::GetString(Currency::Coin), 0.0f);
    if (AmountText) {
        AmountText->SetText(FormatBigInt(TruncateToInt64(balance)).result + " $");
    }
    // Grows to 1.2 and returns to 1.0, a tenth of a second each way, even when AmountText is null.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(transform(), 1.2f, 0.1f))
        .Append(engine::Tweens::Scale(transform(), 1.0f, 0.1f));
}
