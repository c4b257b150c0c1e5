#pragma once
// The game-currency product provider (ProductManagementProviderEnums 0). Initialize loads
// the catalogue and reports ready within the call. A purchase is checked by the purchase
// rules, paid through PayerService and its contents handed out through GiverService; once all
// its items are given it is recorded once. Payment, contents and record go out in one save,
// after which the balance changes are announced, a success haptic pulses and onComplete runs.
// A refusal calls ShowFailed and onComplete; a payment failure logs "Purchase Failed!",
// calls ShowFailed, pulses a failure haptic and calls onFailed. ShowFailed shows nothing:
// it only (re)starts a one-second keyed routine. Needs the data and haptic managers.
#include "engine/tasks/Routine.h"
#include "game/store/providers/ProductProviderBase.h"

class BasicProductManagementProvider final : public ProductProviderBase {
  public:
    static constexpr const char* PurchaseFailTextRoutineKey = "PurchaseFailTextRoutineKey";

    std::unique_ptr<IProductManagementProvider> CreateSelf() const override;
    void Initialize(Action onReady) override;
    void Purchase(const std::string& productId, Action onComplete, Action onFailed,
                  const std::string& customId) override;
    PurchaseCheck CanPurchase(const std::string& productId) override {
        return CheckPurchase(productId, true);
    }

    void ShowFailed(const std::string& text);
    static engine::Routine WaitNHide();
};
