/*
 * Sells catalogue products that PayerService can charge for. Purchase builds a chain of callbacks:
 * a successful payment runs paid, which hands out the contents, and completed giving runs given,
 * which records the purchase and reports it after the save. Initialize must have loaded the
 * catalogue before a purchase can find its product.
 */
#include "game/store/providers/BasicProductManagementProvider.h"

#include "engine/core/Log.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/haptics/HapticManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/routines/CoroutineController.h"
#include "game/store/givers/GiverService.h"
#include "game/store/payers/PayerService.h"

namespace {
HapticManager& Haptics() {
    return *GameInstaller::Instance()->SystemLocator().HapticManager();
}
} // namespace

std::unique_ptr<IProductManagementProvider> BasicProductManagementProvider::CreateSelf() const {
    return std::make_unique<BasicProductManagementProvider>();
}

void BasicProductManagementProvider::Initialize(Action onReady) {
    if (!LoadCatalogue()) {
        // Without a catalogue the provider does not report ready, so onReady stays uncalled.
        return;
    }
    if (onReady) {
        onReady();
    }
}

void BasicProductManagementProvider::Purchase(const std::string& productId, Action onComplete,
                                              Action onFailed, const std::string& customId) {
    if (CanPurchase(productId).first != PurchaseCheckResult::Success) {
        ShowFailed("Not Available!");
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The key is captured by value in the callbacks, so they do not depend on the caller's strings
    // still existing when they run.
    const std::string recordKey = RecordKey(productId, customId);
    ProductBlockType storeType{};
    ListOfProductBlock* product = GetProductBlock(productId, storeType);

    // One purchase is one record, one pulse and one completion, whatever the number of items.
    Action given = [this, recordKey, onComplete] {
        RecordPurchase(recordKey);
        // The haptic and onComplete wait for the save, so the caller hears of success only after
        // the record has been made.
        Data().AfterSave([onComplete] {
            Haptics().Success();
            if (onComplete) {
                onComplete();
            }
        });
    };
    Action paid = [product, given] {
        GiverService::Give(product->listOfProductBlocks, OncePerPurchase(*product, given), nullptr);
    };
    Action failed = [this, onFailed] {
        engine::Log::Info("Purchase Failed!");
        ShowFailed("Purchase Failed!");
        Haptics().Failure();
        if (onFailed) {
            onFailed();
        }
    };
    // Payment, contents and record are stored by one save, then announced.
    SaveGroup group(Data());
    PayerService::Pay(*product, paid, failed);
    // The group is opened before Pay because paid and given may run inside that call; closing it
    // here lets their changes go out together.
    group.End();
}

void BasicProductManagementProvider::ShowFailed(const std::string&) {
    // A routine left from an earlier failure is stopped first, so the one second is counted from
    // the latest failure.
    if (CoroutineController::IsCoroutineRunning(PurchaseFailTextRoutineKey)) {
        CoroutineController::StopCoroutine(PurchaseFailTextRoutineKey);
    }
    CoroutineController::StartCoroutine(PurchaseFailTextRoutineKey, WaitNHide());
}

engine::Routine BasicProductManagementProvider::WaitNHide() {
    co_yield engine::yield::Seconds(1.0f);
}
