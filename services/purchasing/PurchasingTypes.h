#pragma once
// The records and contracts of the in-app purchase service stand-in (see Purchasing.h):
// products with their store metadata, the purchase configuration, the store controller and
// the store listener that receives every outcome.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class AppStore { NotSpecified = 0, GooglePlay = 1, AppleAppStore = 2 };

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

std::string_view Name(InitializationFailureReason reason);
std::string_view Name(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// The store's texts and price, localised for the player.
struct ProductMetadata {
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedDescription;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    // Owned already: the store hands it back without a new purchase.
    bool restored = false;
};

// The controller's products, in the order they were configured. Pointers stay valid for the
// controller's life.
class StoreProducts {
  public:
    Product* WithID(std::string_view id) const;
    std::vector<Product*> all() const;
    void Add(Product product) { _products.push_back(std::make_unique<Product>(std::move(product))); }

  private:
    std::vector<std::unique_ptr<Product>> _products;
};

class StandardPurchasingModule {
  public:
    static StandardPurchasingModule Instance(AppStore store) { return StandardPurchasingModule(store); }
    AppStore store() const { return _store; }

  private:
    explicit StandardPurchasingModule(AppStore store) : _store(store) {}
    AppStore _store;
};

class ConfigurationBuilder {
  public:
    static ConfigurationBuilder Instance(StandardPurchasingModule module) {
        return ConfigurationBuilder(module);
    }
    ConfigurationBuilder& AddProduct(std::string id, ProductType type);
    const std::vector<ProductDefinition>& products() const { return _products; }
    AppStore store() const { return _module.store(); }

  private:
    explicit ConfigurationBuilder(StandardPurchasingModule module) : _module(module) {}
    StandardPurchasingModule _module;
    std::vector<ProductDefinition> _products;
};

class IStoreController {
  public:
    virtual ~IStoreController() = default;
    virtual StoreProducts& products() = 0;
    // The outcome reaches the store listener a few frames later.
    virtual void InitiatePurchase(Product* product) = 0;
};

// Store-specific extras; the stand-in offers none.
class IExtensionProvider {
  public:
    virtual ~IExtensionProvider() = default;
};

// A purchase failure with the store's own words.
struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

struct PurchaseEventArgs {
    Product* purchasedProduct = nullptr;
    // The store's id of this payment; a delivery made again (not yet confirmed) has the same.
    std::string transactionId;
};

// Called on the main thread from a frame update. The controller and extensions handed to
// OnInitialized live as long as the Application.
class IStoreListener {
  public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(Product* product, PurchaseFailureReason reason) = 0;
};

} // namespace services
