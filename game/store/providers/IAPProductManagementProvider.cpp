/*
 * Runs a store sale in two halves: Purchase checks the limits, keeps the callbacks and asks the
 * store, and a later listener call finishes the sale. InitializeAsync registers the catalogue's
 * store products and waits for OnInitialized to supply _controller, without which no store
 * purchase starts. ProcessPurchase gives and records a paid delivery, while OnPurchaseFailed and
 * the time-out end the sale without giving. The answers to a purchase in flight meet in
 * EndInFlight, which clears the shared in-flight state and runs one stored callback.
 */
#include "game/store/providers/IAPProductManagementProvider.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/store/givers/GiverService.h"
#include "game/store/payers/PayerService.h"
#include "game/ui/floatingtext/FloatingTextEvents.h"
#include "services/purchasing/GameServices.h"
#include "services/purchasing/Purchasing.h"

#include <exception>

std::unique_ptr<IProductManagementProvider> IAPProductManagementProvider::CreateSelf() const {
    return std::make_unique<IAPProductManagementProvider>();
}

void IAPProductManagementProvider::Initialize(Action onReady) {
    if (!LoadCatalogue()) {
        return;
    }
    // The task is detached, so Initialize returns while the service is still starting; callers
    // must wait for onReady.
    InitializeAsync(std::move(onReady)).Forget();
}

engine::Task<void> IAPProductManagementProvider::InitializeAsync(Action onReady) {
    services::InitializationOptions options;
    options.SetEnvironmentName(environment);
    std::string coreError;
    try {
        co_await services::GameServices::InitializeAsync(options);
    } catch (const std::exception& e) {
        // The failure is only noted, so that start-up goes on to the wait and onReady is still
        // called without a working store.
        coreError = e.what();
    }
    if (!coreError.empty()) {
        // The service cannot start without the core; the wait below then runs out.
        engine::Log::Error("Game services failed to initialize: " + coreError);
    } else {
        auto builder = services::ConfigurationBuilder::Instance(
            services::StandardPurchasingModule::Instance(services::AppStore::GooglePlay));
        for (ListOfProductBlock* product : GetProductBlocks(PriceType::IAP)) {
            // The store knows a product by its googlePlayId, not by the catalogue id; later
            // answers are matched on that same id.
            builder.AddProduct(product->googlePlayId, product->productType);
        }
        if (!builder.products().empty()) {
            services::Purchasing::Initialize(this, builder);
        } else {
            engine::Log::Info("No IAP Product Found");
        }
    }

    engine::Clock* clock = &engine::Application::Current()->clock();
    const double start = clock->NowMs();
    // OnInitialized ends the wait by setting _iapReady. The failure callbacks only log, so a
    // refused start also lasts the full time: a wait begun at 1200 ms gives up at 6200 ms.
    co_await engine::WaitUntil(
        [this, clock, start] { return _iapReady || clock->NowMs() - start >= InitializeTimeoutMs; });
    if (!_iapReady) {
        engine::Log::Error("IAP Initialize Timeout");
        // From here _iapReady means that start-up is over, not that the store works; purchases
        // test _controller instead. An OnInitialized that comes after the time-out still sets
        // _controller and so enables them.
        _iapReady = true;
    }

    RefreshPrices();
    if (onReady) {
        onReady();
    }
}

void IAPProductManagementProvider::RefreshPrices() {
    if (!ProductCollections) {
        return;
    }
    for (ProductTypeBlock& category : *ProductCollections) {
        for (ListOfProductBlock& product : category.ListOfProductBlocks) {
            // Products paid in other ways keep the price and texts of the catalogue.
            if (product.priceType != PriceType::IAP) {
                continue;
            }
            auto list = GetProductList();
            if (!list) {
                continue;
            }
            for (services::Product* known : *list) {
                // The first store product with the same id wins; a catalogue product the store
                // does not list keeps its own values.
                if (known->definition.id == product.googlePlayId) {
                    product.priceBlock.Amount = static_cast<float>(known->metadata.localizedPrice);
                    // AmountString receives the currency code, not a formatted price: a product at
                    // 4.99 US dollars gets Amount 4.99 and AmountString "USD".
                    product.priceBlock.AmountString = known->metadata.isoCurrencyCode;
                    product.name = known->metadata.localizedTitle;
                    product.description = known->metadata.localizedDescription;
                    break;
                }
            }
        }
    }
}

std::optional<std::vector<services::Product*>> IAPProductManagementProvider::GetProductList() {
    if (!_controller) {
        engine::Log::Warning("IAPManager is not initialized yet. Caller GetProductList will initialize it.");
        Initialize(nullptr);
        if (!_controller) {
            return std::nullopt;
        }
    }
    return _controller->products().all();
}

void IAPProductManagementProvider::ShowText(const std::string& text) {
    GameInstaller::Instance()->SystemLocator().EventManager()->Trigger(
        Events::OnFloatingTextAnimationStart(FloatingTextType::MoveUpAndHide, text));
}

PurchaseCheck IAPProductManagementProvider::CanPurchase(const std::string& productId) {
    PurchaseCheck check = CheckPurchase(productId, false);
    if (check.first != PurchaseCheckResult::Success) {
        return check;
    }
    // A restoration hands the contents out once: the record it made persists across runs.
    ProductBlockType storeType{};
    // known stays null for a product that is missing or not store-priced, or while there is no
    // controller; the verdict of CheckPurchase then stands.
    ListOfProductBlock* product = GetProductBlock(productId, storeType);
    services::Product* known = product && product->priceType == PriceType::IAP && _controller
                                   ? _controller->products().WithID(product->googlePlayId)
                                   : nullptr;
    const std::vector<StoreTransaction>* records = FindRecords(productId);
    // A restored product without a record still passes as Success, which lets Purchase give it the
    // first time; the record made then leads to this refusal on the next check.
    if (known && !known->availableToPurchase && known->restored && records && !records->empty()) {
        engine::Log::Info("Already Purchased!");
        return {PurchaseCheckResult::AlreadyPurchased, TimeSpan::zero()};
    }
    return check;
}

void IAPProductManagementProvider::Purchase(const std::string& productId, Action onComplete, Action onFailed,
                                            const std::string& customId) {
    if (CanPurchase(productId).first != PurchaseCheckResult::Success) {
        ShowText("Not Available!");
        if (onComplete) {
            onComplete();
        }
        return;
    }
    ProductBlockType storeType{};
    ListOfProductBlock* product = GetProductBlock(productId, storeType);
    const std::string recordKey = RecordKey(productId, customId);

    // One purchase is one record, one completion and one message, whatever the number of
    // items; the store's transaction id, when it delivers one, goes with the record.
    Action given = [this, recordKey, onComplete] {
        // The transaction id is read when the contents are given, not when this callback is built:
        // ProcessPurchase sets it just before. It is empty for products paid through PayerService
        // and for restorations.
        RecordPurchase(recordKey, _deliveryTransactionId);
        Data().AfterSave([this, onComplete] {
            if (onComplete) {
                onComplete();
            }
            ShowText("Purchase Succeed!");
        });
    };
    Action paid = [product, given] {
        GiverService::Give(product->listOfProductBlocks, OncePerPurchase(*product, given), nullptr);
    };
    Action failed = [this, onFailed] {
        ShowText("Purchase Failed!");
        if (onFailed) {
            onFailed();
        }
    };
    // Only payments outside the store are grouped here. A store answer arrives after this method
    // has returned, so ProcessPurchase opens its own group, as does the restoration branch below.
    if (product->priceType != PriceType::IAP) {
        SaveGroup group(Data());
        PayerService::Pay(*product, paid, failed);
        group.End();
    } else {
        // Three arguments select the overload for the store, which takes the service id instead of
        // the catalogue id.
        Purchase(product->googlePlayId, paid, failed);
    }
}

// Refusals call onFail before returning. An accepted purchase keeps both callbacks and returns, to
// be ended by ProcessPurchase, OnPurchaseFailed or the time-out; a restored product is given
// within the call.
void IAPProductManagementProvider::Purchase(const std::string& id, Action onComplete, Action onFail) {
    // There is one slot for the callbacks and the id, so a second purchase would overwrite those
    // of the first.
    if (_purchaseInFlight) {
        engine::Log::Info("Not purchasing " + id + ": the purchase of " + *_purchaseInFlight +
                          " has not been answered yet");
        if (onFail) {
            onFail();
        }
        return;
    }
    if (!_controller) {
        engine::Log::Info("IAPManager is not initialized yet.");
        if (onFail) {
            onFail();
        }
        return;
    }
    services::Product* product = _controller->products().WithID(id);
    if (product && product->availableToPurchase) {
        _onPurchaseComplete = std::move(onComplete);
        _onPurchaseFail = std::move(onFail);
        // The callbacks and the id are stored before InitiatePurchase, so that an answer arriving
        // inside that call already finds its purchase.
        _purchaseInFlight = id;
        // Each purchase takes a new number with its timer, so a timer left from purchase 3 does
        // nothing once purchase 4 has started.
        FailIfUnanswered(_alive, ++_purchaseNumber).Forget();
        _controller->InitiatePurchase(product);
        return;
    }
    // No answer from the store is awaited here, so the contents are given directly. onComplete
    // runs inside the group so that contents, record and counter are saved together.
    if (product && product->restored) {
        DataManager& data = Data();
        SaveGroup group(data);
        if (onComplete) {
            onComplete();
        }
        engine::Log::Info("Restored Purchased");
        StateMap& state = *data.GetData<StateMap>(GameDataType::State);
        auto it = state.find("IAPCounter");
        // The first restoration creates the counter at 1, and each later one adds 1.
        if (it == state.end()) {
            state.emplace("IAPCounter", 1);
        } else {
            it->second += 1;
        }
        data.SetData(GameDataType::State, state);
        data.SaveData();
        group.End();
        return;
    }
    engine::Log::Info(
        "BuyProduct FAIL. Not purchasing product, either is not found or is not available for purchase");
    if (onFail) {
        onFail();
    }
}

void IAPProductManagementProvider::OnInitialized(services::IStoreController* controller,
                                                 services::IExtensionProvider* extensions) {
    // Both pointers are borrowed: the provider does not delete them, so the service must keep them
    // alive while purchases are made.
    _controller = controller;
    _extensionsProvider = extensions;
    engine::Log::Warning("In-App Purchasing successfully initialized");
    _iapReady = true;
}

void IAPProductManagementProvider::OnInitializeFailed(services::InitializationFailureReason reason) {
    engine::Log::Error("Error initializing IAP because of " + std::string(services::Name(reason)) +
                       " without Message.\r\n Show a message to the player depending on the error");
}

void IAPProductManagementProvider::OnInitializeFailed(services::InitializationFailureReason reason,
                                                      const std::string& message) {
    engine::Log::Error("Error initializing IAP because of " + std::string(services::Name(reason)) + "\r\n" +
                       message + "\r\n Show a message to the player depending on the error");
}

// Maps a store id back to its catalogue product by a linear search. The first match is returned,
// so two products should not share a googlePlayId.
ListOfProductBlock* IAPProductManagementProvider::CatalogueProductForStoreId(const std::string& storeId) {
    for (ListOfProductBlock* product : GetProductBlocks(PriceType::IAP)) {
        if (product->googlePlayId == storeId) {
            return product;
        }
    }
    return nullptr;
}

services::PurchaseProcessingResult
IAPProductManagementProvider::ProcessPurchase(const services::PurchaseEventArgs& purchaseEvent) {
    using services::PurchaseProcessingResult;
    // A delivery without a product gets an empty id, which can then match only an equally empty
    // store id.
    std::string id =
        purchaseEvent.purchasedProduct ? purchaseEvent.purchasedProduct->definition.id : std::string();
    const std::string& transaction = purchaseEvent.transactionId;
    // The ids must match: if "a" is in flight and "b" is delivered, "b" is given through the
    // catalogue and "a" goes on waiting for its own answer.
    const bool inFlight = _purchaseInFlight && *_purchaseInFlight == id;
    // A payment given before, by a run that was stopped before it could confirm it: the
    // store delivers it again, and it is only confirmed.
    if (!transaction.empty() && TransactionGiven(transaction)) {
        engine::Log::Info("Purchased product " + id + ": transaction " + transaction +
                          " was given before; confirming it");
        // The record may so far exist only in memory, after a save that failed, so it is saved
        // again before the store is told to close the transaction.
        return Data().SaveData() ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
    }
    // A purchase in flight needs no lookup, as its stored callback already holds the product.
    ListOfProductBlock* product = inFlight ? nullptr : CatalogueProductForStoreId(id);
    if (!inFlight && !product) {
        engine::Log::Info("Purchased product " + id +
                          " is not in the catalogue; it is left unconfirmed for the store to deliver again");
        return PurchaseProcessingResult::Pending;
    }

    // Everything given goes out in one save; the store is told only once it is stored.
    SaveGroup group(Data());
    // Must be set before EndInFlight, whose callback chain reads it for the record.
    _deliveryTransactionId = transaction;
    if (inFlight) {
        // Runs the paid callback stored by Purchase, which gives the contents and records them
        // under the key with the caller's customId.
        EndInFlight(true);
    } else {
        // Paid while no purchase of this run waited for it (the game was closed, killed, or
        // gave up waiting): given without the purchase limits, since it is paid.
        Action given = [this, key = product->id, transaction] {
            RecordPurchase(key, transaction);
            Data().AfterSave([this] { ShowText("Purchase Succeed!"); });
        };
        // This path records under the plain product id, since a delivery carries no customId.
        GiverService::Give(product->listOfProductBlocks, OncePerPurchase(*product, given), nullptr);
    }
    // Cleared so that a later purchase paid without the store is not recorded with this
    // transaction id.
    _deliveryTransactionId.clear();
    // A failed save answers Pending, so the store keeps the transaction open and can deliver it
    // again.
    const bool saved = group.End();
    engine::Log::Info("Purchased product " + id + ".");
    return saved ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void IAPProductManagementProvider::OnPurchaseFailed(services::Product* product,
                                                    services::PurchaseFailureReason reason) {
    // Both forms of the failure callback end in FailInFlight and differ only in the reason text
    // that is logged.
    FailInFlight(product, std::string(services::Name(reason)));
}

void IAPProductManagementProvider::OnPurchaseFailed(services::Product* product,
                                                    const services::PurchaseFailureDescription& description) {
    FailInFlight(product, description.message);
}

// The purchase in flight is over: both callbacks are dropped before the one for how it ended runs.
void IAPProductManagementProvider::EndInFlight(bool succeeded) {
    // The callback is moved out and the state cleared before it runs, because it may start the
    // next purchase; clearing afterwards would wipe that purchase's callbacks and id.
    Action done = std::move(succeeded ? _onPurchaseComplete : _onPurchaseFail);
    _onPurchaseComplete = nullptr;
    _onPurchaseFail = nullptr;
    _purchaseInFlight.reset();
    if (done) {
        done();
    }
}

void IAPProductManagementProvider::FailInFlight(services::Product* product, const std::string& why) {
    std::string id = product ? product->definition.id : std::string();
    engine::Log::Info("Failed to purchase " + id + " because " + why);
    // A failure that names no product is taken to be for the purchase in flight; one that names
    // another product is logged and otherwise ignored.
    if (!_purchaseInFlight || (product && *_purchaseInFlight != id)) {
        return;
    }
    EndInFlight(false);
}

// The weak pointer is taken by value, so the waiting coroutine holds its own copy and does not
// keep the provider alive.
engine::Task<void> IAPProductManagementProvider::FailIfUnanswered(std::weak_ptr<int> alive,
                                                                  std::uint64_t purchase) {
    co_await engine::Delay(PurchaseAnswerTimeoutMs);
    // The expiry test comes first because the other two read members, which no longer exist once
    // the provider is gone. The number test drops timers of earlier purchases, and the last test
    // those already answered.
    if (alive.expired() || purchase != _purchaseNumber || !_purchaseInFlight) {
        co_return;
    }
    engine::Log::Info("No answer from the store for the purchase of " + *_purchaseInFlight + " within " +
                      std::to_string(PurchaseAnswerTimeoutMs / 1000) + " s");
    // The slot is free again after this; if the payment still arrives later, ProcessPurchase gives
    // it through the catalogue, provided no new purchase of the same id is in flight.
    EndInFlight(false);
}
