#pragma once
// One product of the store screen: name, description, icon, and either its price, the time
// until it sells again, or why it does not. Its button raises OnPurchase with the product;
// the view is checked again when the purchase answers (success, failure or refusal). Under
// a purchase window the view checks itself every second through the keyed routine
// timerRoutineName() until the window ends, then shows the price again.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/utilities/DateTime.h"
#include "game/store/product/IProductManagementProvider.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class BaseStoreProduct : public engine::Component {
  public:
    using PurchaseEvent = engine::Event<const ListOfProductBlock&, Action, Action>;

    // Hours, minutes and seconds of two digits each; whole days are not shown.
    static constexpr std::string_view TimeFormat = R"(hh\:mm\:ss)";

    // Set by the template.
    engine::Text* NameText = nullptr;
    engine::Text* DescriptionText = nullptr;
    engine::Text* PriceText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Button* PurchaseButton = nullptr;

    // Raised with the product and the callbacks for the answer (both HandlePurchaseComplete).
    PurchaseEvent OnPurchase;
    // The catalogue's record of the product shown; it lives for the run.
    const ListOfProductBlock* Model = nullptr;

    virtual void Initialize(const ListOfProductBlock& model);
    void Check();
    void Purchase();
    void HandlePurchaseComplete();
    // "TimerRoutine+" and the view's instance id.
    std::string timerRoutineName() const;

    // The remaining time in TimeFormat: 1 day 2 hours 3 minutes 4.5 seconds gives "02:03:04".
    static std::string FormatRemaining(TimeSpan remaining);
    // A price as the view shows it: "USD 0.99" for a real-money price above 0, otherwise the
    // currency's inline sprite of the "Currencies" sheet followed by the amount.
    static std::string PriceLabel(const PriceBlock& price);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
