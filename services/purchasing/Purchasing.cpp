/*
 * Simulates a store that answers start and purchase requests through the listener after a wait.
 * Initialize leads to AnswerStart, which reports a failure or builds a controller from the
 * configured ids and the store's data, then replays the payments due at start. InitiatePurchase
 * leads to AnswerPurchase, which answers or parks the request until ReleaseAnswers. New and
 * replayed payments both pass through Deliver, where the listener's result decides whether they
 * count as confirmed. The pending answers read the shared State after their wait, so a refusal or
 * start failure set meanwhile still takes effect.
 */
#include "services/purchasing/Purchasing.h"
#include "services/purchasing/StoreProductData.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Task.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace services {

// Products and each entry's id are required, and at() throws when one is missing. The other keys
// have defaults, but a key that is present with the wrong type still throws. The product type is
// not read here; AnswerStart takes it from the configuration.
void from_json(const nlohmann::json& json, StoreProductData& data) {
    for (const auto& entry : json.at("Products")) {
        Product p;
        p.definition.id = entry.at("id").get<std::string>();
        p.metadata.localizedPrice = entry.value("price", 0.0);
        p.metadata.isoCurrencyCode = entry.value("isoCurrencyCode", std::string());
        p.metadata.localizedTitle = entry.value("title", std::string());
        p.metadata.localizedDescription = entry.value("description", std::string());
        p.availableToPurchase = entry.value("availableToPurchase", true);
        p.restored = entry.value("restored", false);
        data.Products.push_back(std::move(p));
    }
}

namespace {

class StandInController;

} // namespace

struct Purchasing::State {
    int initializeDelayMs = 0;
    bool neverInitialize = false;
    std::optional<InitializationFailureReason> failReason;
    // Has meaning only together with failReason: its presence selects the OnInitializeFailed form
    // that carries a message.
    std::optional<std::string> failMessage;
    std::map<std::string, PurchaseFailureReason> refusals;
    std::vector<std::string> restored;
    bool holdAnswers = false;
    // Pairs of product id and transaction id not yet confirmed. A pair stays for the next start
    // until the listener returns Complete for it.
    std::vector<std::pair<std::string, std::string>> startDeliveries;
    // Owns the products made up for start deliveries that the controller does not hold, so the
    // pointer given to the listener stays valid after the call.
    std::vector<std::unique_ptr<Product>> unconfiguredProducts;
    std::vector<std::string> confirmedTransactions;
    std::vector<std::pair<IStoreListener*, Product*>> held;
    int initializeCalls = 0;
    std::vector<std::string> started;
    std::vector<std::string> confirmed;
    std::optional<ConfigurationBuilder> lastConfiguration;
    // Controllers from earlier starts are kept too, because listeners hold raw pointers to them
    // and FlagRestored updates the products of each one.
    std::vector<std::unique_ptr<IStoreController>> controllers;
    IExtensionProvider extensions;
};

namespace {

Purchasing::State& state() {
    return engine::AppState<Purchasing::State>();
}

void Answer(IStoreListener* listener, Product* product);
std::string NewTransactionId();
bool Deliver(IStoreListener* listener, Product* product, const std::string& transactionId);

// The hold is checked after the frames have passed, not when the purchase starts. A purchase begun
// just before HoldAnswers is therefore parked as well, if the hold is set within those frames.
engine::Task<void> AnswerPurchase(IStoreListener* listener, Product* product) {
    for (int i = 0; i < Purchasing::AnswerFrames; ++i) {
        co_await engine::NextFrame();
    }
    if (state().holdAnswers) {
        state().held.emplace_back(listener, product);
        co_return;
    }
    Answer(listener, product);
}

// A refusal is looked up before availability, so a product that is both refused and unavailable
// fails with the refusal's reason. The transaction id is drawn last, which means failed purchases
// use up no number.
void Answer(IStoreListener* listener, Product* product) {
    Purchasing::State& s = state();
    auto refusal = s.refusals.find(product->definition.id);
    if (refusal != s.refusals.end()) {
        listener->OnPurchaseFailed(product, refusal->second);
        return;
    }
    if (!product->availableToPurchase) {
        listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    Deliver(listener, product, NewTransactionId());
}

// The stand-in store counts its transactions in the device's preferences, as a real store
// counts them on its server: an id never repeats across runs on one data directory, and runs
// that must come out the same (headless, scripted) get the same ids.
std::string NewTransactionId() {
    constexpr std::string_view key = "Purchasing.LastTransaction";
    std::uint64_t last = 0;
    const std::string stored = engine::PlayerPrefs::GetString(key, "0");
    // Text that is not a number leaves last at 0, so counting restarts at 1. A stored "41" gives
    // "GPA.0000-42" and is saved as "42" before delivery, so a purchase left pending has used its
    // number too.
    std::from_chars(stored.data(), stored.data() + stored.size(), last);
    const std::string next = std::to_string(last + 1);
    engine::PlayerPrefs::SetString(key, next);
    return "GPA.0000-" + next;
}

// Returns true only when the listener answers Complete. The two confirmed lists grow together, so
// the same index in both refers to the same payment; a Pending result is recorded in neither.
bool Deliver(IStoreListener* listener, Product* product, const std::string& transactionId) {
    PurchaseEventArgs purchase;
    purchase.purchasedProduct = product;
    purchase.transactionId = transactionId;
    if (listener->ProcessPurchase(purchase) != PurchaseProcessingResult::Complete) {
        return false;
    }
    state().confirmed.push_back(product->definition.id);
    state().confirmedTransactions.push_back(transactionId);
    return true;
}

class StandInController final : public IStoreController {
  public:
    explicit StandInController(IStoreListener* listener) : _listener(listener) {}
    StoreProducts& products() override { return _products; }
    void InitiatePurchase(Product* product) override {
        if (!product) {
            return;
        }
        // Noted before the answer is known, so the started list also includes purchases that are
        // later refused or held. A null product returns earlier and gets no callback.
        state().started.push_back(product->definition.id);
        AnswerPurchase(_listener, product).Forget();
    }

  private:
    IStoreListener* _listener;
    StoreProducts _products;
};

// The builder is taken by value because the coroutine outlives the Initialize call, whose argument
// is only a reference. The delay is read once before waiting; zero or less selects the wait by
// frames.
engine::Task<void> AnswerStart(IStoreListener* listener, ConfigurationBuilder builder) {
    int delay = state().initializeDelayMs;
    if (delay > 0) {
        co_await engine::TimerDelay(delay);
    } else {
        for (int i = 0; i < Purchasing::AnswerFrames; ++i) {
            co_await engine::NextFrame();
        }
    }
    Purchasing::State& s = state();
    if (s.failReason) {
        if (s.failMessage) {
            listener->OnInitializeFailed(*s.failReason, *s.failMessage);
        } else {
            listener->OnInitializeFailed(*s.failReason);
        }
        co_return;
    }

    const StoreProductData* data = engine::Resources::Load<StoreProductData>("Purchasing/StoreProducts");
    auto controller = std::make_unique<StandInController>(listener);
    for (const ProductDefinition& definition : builder.products()) {
        // A repeated id is skipped, so the first configured entry decides the type. Without store
        // data nothing is added, and the start ends in NoProductsAvailable below.
        if (!data || controller->products().WithID(definition.id)) {
            continue;
        }
        for (const Product& known : data->Products) {
            if (known.definition.id == definition.id) {
                // Each controller gets its own copy, so the type and the ownership flags set here
                // do not reach the loaded asset.
                Product p = known;
                p.definition.type = definition.type;
                // Covers products flagged before this controller existed; FlagRestored itself
                // updates the controllers already made.
                if (std::find(s.restored.begin(), s.restored.end(), p.definition.id) != s.restored.end()) {
                    p.restored = true;
                    p.availableToPurchase = false;
                }
                controller->products().Add(std::move(p));
                break;
            }
        }
    }
    if (controller->products().all().empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        co_return;
    }
    // The raw pointer is taken before the move empties the unique_ptr. State owns the controller
    // before the listener sees it, so the listener may keep the pointer.
    IStoreController* raw = controller.get();
    s.controllers.push_back(std::move(controller));
    listener->OnInitialized(raw, &s.extensions);

    // Loops over a copy, since a confirmed delivery erases its pair from startDeliveries and the
    // listener may add others, either of which would invalidate iterators into the original.
    auto deliveries = s.startDeliveries;
    for (const auto& [productId, transactionId] : deliveries) {
        Product* product = raw->products().WithID(productId);
        if (!product) {
            auto made = std::make_unique<Product>();
            made->definition.id = productId;
            product = made.get();
            state().unconfiguredProducts.push_back(std::move(made));
        }
        if (Deliver(listener, product, transactionId)) {
            auto& left = state().startDeliveries;
            left.erase(std::find(left.begin(), left.end(), std::make_pair(productId, transactionId)));
        }
    }
}

} // namespace

std::string_view Name(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}

std::string_view Name(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

// Linear search that returns the first match, or null when the id is absent; AnswerStart relies on
// the null to detect duplicates and unconfigured deliveries.
Product* StoreProducts::WithID(std::string_view id) const {
    for (const auto& p : _products) {
        if (p->definition.id == id) {
            return p.get();
        }
    }
    return nullptr;
}

std::vector<Product*> StoreProducts::all() const {
    std::vector<Product*> out;
    for (const auto& p : _products) {
        out.push_back(p.get());
    }
    return out;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type) {
    _products.push_back({std::move(id), type});
    return *this;
}

void Purchasing::Initialize(IStoreListener* listener, const ConfigurationBuilder& builder) {
    State& s = state();
    // Count and configuration are stored before the early return, so they also cover starts that
    // never get an answer.
    ++s.initializeCalls;
    s.lastConfiguration = builder;
    if (!listener || s.neverInitialize) {
        return;
    }
    AnswerStart(listener, builder).Forget();
}

void Purchasing::SetInitializeDelayMs(int ms) {
    state().initializeDelayMs = ms;
}

void Purchasing::FailInitialization(InitializationFailureReason reason) {
    state().failReason = reason;
    // Clears a message left by an earlier call, which would otherwise select the listener form
    // with a message.
    state().failMessage.reset();
}

void Purchasing::FailInitialization(InitializationFailureReason reason, std::string message) {
    state().failReason = reason;
    state().failMessage = std::move(message);
}

void Purchasing::NeverInitialize() {
    state().neverInitialize = true;
}

// Stored by product id, so a second refusal of the same product replaces the first reason.
void Purchasing::RefusePurchase(std::string productId, PurchaseFailureReason reason) {
    state().refusals[std::move(productId)] = reason;
}

// Works on both sides of a start: products in existing controllers change at once, and the
// remembered id is applied by AnswerStart to controllers made later.
void Purchasing::FlagRestored(std::string productId) {
    State& s = state();
    for (const auto& controller : s.controllers) {
        if (Product* p = controller->products().WithID(productId)) {
            p->restored = true;
            p->availableToPurchase = false;
        }
    }
    s.restored.push_back(std::move(productId));
}

void Purchasing::DeliverAtStart(std::string productId, std::string transactionId) {
    state().startDeliveries.emplace_back(std::move(productId), std::move(transactionId));
}

void Purchasing::HoldAnswers() {
    state().holdAnswers = true;
}

void Purchasing::ReleaseAnswers() {
    State& s = state();
    s.holdAnswers = false;
    // The parked list is moved out first, so the loop does not depend on State while listeners run
    // and may change it. Answers go out within this call, in the order they were parked, and use
    // the refusals and availability in force now.
    auto held = std::move(s.held);
    s.held.clear();
    for (auto [listener, product] : held) {
        Answer(listener, product);
    }
}

int Purchasing::InitializeCallCount() {
    return state().initializeCalls;
}

const std::vector<std::string>& Purchasing::StartedPurchases() {
    return state().started;
}

const std::vector<std::string>& Purchasing::ConfirmedPurchases() {
    return state().confirmed;
}

const std::vector<std::string>& Purchasing::ConfirmedTransactions() {
    return state().confirmedTransactions;
}

// Returns a copy, empty until the first Initialize.
std::optional<ConfigurationBuilder> Purchasing::LastConfiguration() {
    return state().lastConfiguration;
}

} // namespace services
