/*
 * Sends a payment or an affordability check to the payer configured for the price type. The public
 * calls go through GetPayer, which looks in a per-application cache first, then in the installer's
 * list, and gives null when neither has a payer.
 */
#include "game/store/payers/PayerService.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/store/payers/PriceTypeGiverTuple.h"

#include <map>
#include <memory>

namespace {
// Holds a share of each payer found, so the raw pointers from GetPayer stay valid while the cache
// lives.
struct PayerCache {
    std::map<PriceType, std::shared_ptr<IPayer>> Payers;
};
} // namespace

IPayer* PayerService::GetPayer(PriceType priceType) {
    auto& cache = engine::AppState<PayerCache>().Payers;
    if (auto it = cache.find(priceType); it != cache.end()) {
        return it->second.get();
    }
    if (GameInstaller* installer = GameInstaller::Instance()) {
        for (const auto& entry : installer->Payers) {
            if (entry && entry->priceType == priceType) {
                if (entry->payer) {
                    cache.emplace(priceType, entry->payer);
                    return entry->payer.get();
                }
                // Only the first entry of a type counts; an unset payer there ends the search and
                // is not cached, so the next request searches again.
                break;
            }
        }
    }
    engine::Log::Info("Payer not found for " + MemberName(priceType));
    return nullptr;
}

void PayerService::Pay(const ListOfProductBlock& productBlock, engine::Delegate<void()> OnComplete,
                       engine::Delegate<void()> OnFail) {
    if (IPayer* payer = GetPayer(productBlock.priceType)) {
        payer->Pay(productBlock, std::move(OnComplete), std::move(OnFail));
    } else if (OnFail) {
        OnFail();
    }
}

// The price type is a separate argument because a PriceBlock does not carry one, while a product
// does.
void PayerService::Pay(const PriceBlock& priceBlock, PriceType priceType, engine::Delegate<void()> OnComplete,
                       engine::Delegate<void()> OnFail) {
    if (IPayer* payer = GetPayer(priceType)) {
        payer->Pay(priceBlock, std::move(OnComplete), std::move(OnFail));
    } else if (OnFail) {
        OnFail();
    }
}

bool PayerService::CanPay(const PriceBlock& priceBlock, PriceType priceType) {
    IPayer* payer = GetPayer(priceType);
    return payer && payer->CanPay(priceBlock);
}
