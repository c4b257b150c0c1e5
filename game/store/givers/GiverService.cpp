/*
 * Routes content items to the givers configured on the installer. Give asks GetGiver for each item
 * in turn, and GetGiver looks in a per-application cache before it searches the installer's list.
 */
#include "game/store/givers/GiverService.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/store/givers/ProductBlockTypeGiverTuple.h"

#include <map>
#include <memory>

namespace {
// Shared ownership keeps a cached giver alive for the raw pointers GetGiver returns, even if the
// installer's list lets go of it.
struct GiverCache {
    std::map<ProductBlockType, std::shared_ptr<IGiver>> Givers;
};
} // namespace

IGiver* GiverService::GetGiver(ProductBlockType productBlockType) {
    auto& cache = engine::AppState<GiverCache>().Givers;
    if (auto it = cache.find(productBlockType); it != cache.end()) {
        return it->second.get();
    }
    if (GameInstaller* installer = GameInstaller::Instance()) {
        for (const auto& entry : installer->Givers) {
            if (entry && entry->productBlockType == productBlockType) {
                if (entry->giver) {
                    cache.emplace(productBlockType, entry->giver);
                    return entry->giver.get();
                }
                // The first entry of a type decides: if its giver is unset, later entries of that
                // type are not tried.
                break;
            }
        }
    }
    engine::Log::Info("Giver not found for " + MemberName(productBlockType));
    return nullptr;
}

void GiverService::Give(const std::vector<ProductBlock>& productBlocks, engine::Delegate<void()> onComplete,
                        engine::Delegate<void()> onFail) {
    if (productBlocks.empty()) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // A copy: a callback may change the catalogue the list belongs to.
    const std::vector<ProductBlock> items = productBlocks;
    // Items are independent: coins given by the first stay given when the second has no giver and
    // gets onFail.
    for (const ProductBlock& item : items) {
        if (IGiver* giver = GetGiver(item.type)) {
            giver->Give(item, onComplete, onFail);
        } else if (onFail) {
            onFail();
        }
    }
}
