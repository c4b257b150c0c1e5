#pragma once
// Stand-in for the platform's in-app purchase service. Purchases are simulated locally:
// nothing is charged and no account is involved.
//
// The store's side of the products (price, ISO currency code, title, description,
// availability, restored flag) comes from the data asset "Purchasing/StoreProducts":
//   {"Products": [{"id": "coins_small", "price": 0.99, "isoCurrencyCode": "USD",
//                  "title": "Handful of Coins", "description": "...",
//                  "availableToPurchase": true, "restored": false}]}
// Initialize answers the listener on the main thread: after InitializeDelayMs of the
// Application's clock when set, otherwise a few frames later. Its controller holds the
// configured products that the store knows, in configuration order; with none known the
// start fails with NoProductsAvailable. A purchase is answered a few frames later through
// ProcessPurchase, with a new transaction id, or OnPurchaseFailed when it is refused. The controls below make
// every outcome reachable in tests; they and all state belong to the current Application.
#include "services/purchasing/PurchasingTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

class Purchasing {
  public:
    static constexpr int AnswerFrames = 3;

    static void Initialize(IStoreListener* listener, const ConfigurationBuilder& builder);

    // ---- stand-in controls ----
    // Answer the start after this many milliseconds (0: a few frames).
    static void SetInitializeDelayMs(int ms);
    // Fail the start with the reason, through the listener form with or without a message.
    static void FailInitialization(InitializationFailureReason reason);
    static void FailInitialization(InitializationFailureReason reason, std::string message);
    // Never answer the start.
    static void NeverInitialize();
    // Refuse every later purchase of the product with the reason.
    static void RefusePurchase(std::string productId, PurchaseFailureReason reason);
    // The product counts as owned: restored, and not available to purchase again.
    static void FlagRestored(std::string productId);
    // A payment that the store holds from an earlier run: delivered with this transaction id
    // right after each successful start until the listener confirms it. The product need not
    // be configured.
    static void DeliverAtStart(std::string productId, std::string transactionId);
    // Holds back the answers to later purchases until ReleaseAnswers, which gives them.
    static void HoldAnswers();
    static void ReleaseAnswers();

    // ---- what happened ----
    static int InitializeCallCount();
    // Ids whose purchase was started, in order; and those confirmed complete by the listener.
    static const std::vector<std::string>& StartedPurchases();
    static const std::vector<std::string>& ConfirmedPurchases();
    // The transaction ids confirmed, in order.
    static const std::vector<std::string>& ConfirmedTransactions();
    // The configuration of the last Initialize.
    static std::optional<ConfigurationBuilder> LastConfiguration();

    struct State;
};

} // namespace services
