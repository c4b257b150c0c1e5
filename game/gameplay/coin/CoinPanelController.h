#pragma once
// Shows the "Coin" balance as a short text and " $" (FormatBigInt), with a small pulse at
// every refresh: at start, whenever it is enabled again, and after every change of the "Coin"
// balance while enabled.
// Enable it only once the exchange manager is registered; it reaches it at once.
#include "engine/scene/Component.h"
#include "game/store/exchange/IExchangeProvider.h"

#include <any>
#include <string>

namespace engine {
class Text;
}

class CoinPanelController : public engine::Component {
  public:
    // Set by the template.
    engine::Text* AmountText = nullptr;

    void UpdateCoinText();
    // The OnExchange handler: refreshes only for the key "Coin".
    void UpdateCoinText(const std::string& type, const std::any& amount);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    ExchangeHandler Handler();

    bool _started = false;
};
