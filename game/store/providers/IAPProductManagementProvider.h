#pragma once
// The product provider that sells store-priced products through the in-app purchase service
// (ProductManagementProviderEnums 1); other products are paid through PayerService. Same
// catalogue lookups and purchase rules as the game-currency provider, except that a new
// history entry made by a check is saved with the next save.
//
// Initialize loads the catalogue and starts, without waiting: the game-services core
// ("production"), the purchase service with every IAP product (its googlePlayId and kind),
// a wait of at most InitializeTimeoutMs (tested once per frame) for the service's answer,
// then the price refresh (the store's price, ISO code, title and description written into
// the catalogue records); only then is onReady called. A service that never answers, fails
// or has no product to sell logs "IAP Initialize Timeout" after the wait.
//
// Outcomes float as MoveUpAndHide texts: "Not Available!", "Purchase Succeed!" (once per
// purchase, whatever the number of items), "Purchase Failed!". One store purchase is in flight
// at a time: a second one fails at once, and the store's answer is handed only to the purchase
// it belongs to. A store purchase without an answer for PurchaseAnswerTimeoutMs of game time
// fails, so that later ones can start.
//
// A delivery that no purchase of this run waits for (paid while the game was closed or
// killed, or answered after the time-out) is given by the catalogue product with that store
// id, without the purchase limits; an id the catalogue lacks is logged and not confirmed.
// Each delivery's transaction id is kept with its record and given once only; the store is
// told that a delivery is complete only after the save that holds it succeeded.
//
// A product the store flags as restored is given and recorded at once, and counted in State
// "IAPCounter", while the product has no history record; after that it reads as
// AlreadyPurchased and gives nothing.
// The listener callbacks must come on the main thread.
#include "engine/tasks/Task.h"
#include "game/store/providers/ProductProviderBase.h"
#include "services/purchasing/PurchasingTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IAPProductManagementProvider final : public ProductProviderBase, public services::IStoreListener {
  public:
    static constexpr int InitializeTimeoutMs = 5000;
    static constexpr int PurchaseAnswerTimeoutMs = 60000;

    IAPProductManagementProvider() : environment("production") {}

    std::unique_ptr<IProductManagementProvider> CreateSelf() const override;
    void Initialize(Action onReady) override;
    void Purchase(const std::string& productId, Action onComplete, Action onFailed,
                  const std::string& customId) override;
    PurchaseCheck CanPurchase(const std::string& productId) override;

    // The store purchase of one service product id.
    void Purchase(const std::string& id, Action onComplete, Action onFail);
    void ShowText(const std::string& text);
    // The service's products, or nullopt before the service has started.
    std::optional<std::vector<services::Product*>> GetProductList();

    void OnInitialized(services::IStoreController* controller,
                       services::IExtensionProvider* extensions) override;
    void OnInitializeFailed(services::InitializationFailureReason reason) override;
    void OnInitializeFailed(services::InitializationFailureReason reason,
                            const std::string& message) override;
    services::PurchaseProcessingResult
    ProcessPurchase(const services::PurchaseEventArgs& purchaseEvent) override;
    void OnPurchaseFailed(services::Product* product, services::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(services::Product* product,
                          const services::PurchaseFailureDescription& description);

    bool IsIAPReady() const { return _iapReady; }

    std::string environment;

  private:
    engine::Task<void> InitializeAsync(Action onReady);
    void RefreshPrices();
    void FailInFlight(services::Product* product, const std::string& why);
    void EndInFlight(bool succeeded);
    ListOfProductBlock* CatalogueProductForStoreId(const std::string& storeId);
    engine::Task<void> FailIfUnanswered(std::weak_ptr<int> alive, std::uint64_t purchase);

    Action _onPurchaseComplete;
    Action _onPurchaseFail;
    // The service id of the store purchase in flight.
    std::optional<std::string> _purchaseInFlight;
    // Counts store purchases started, so that a time-out knows whether its purchase is the
    // one still in flight.
    std::uint64_t _purchaseNumber = 0;
    // The transaction id of the store delivery being given, for its record.
    std::string _deliveryTransactionId;
    // Expires with the provider, for the time-outs still waiting.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    services::IStoreController* _controller = nullptr;
    services::IExtensionProvider* _extensionsProvider = nullptr;
    bool _iapReady = false;
};
