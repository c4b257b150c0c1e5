/*
 * Looks products up in the catalogue, decides whether one may be bought now, and writes completed
 * purchases to the history. LoadCatalogue has to run first, because the lookups read the
 * ProductCollections pointer it sets and find nothing while that is null. CheckPurchase finds the
 * product and weighs its records through FindRecords and GetPurchasableTime; RecordPurchase adds
 * the records that later checks count. Both change the data manager's history list in place, then
 * pass it to SetData.
 */
#include "game/store/providers/ProductProviderBase.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/installer/GameInstaller.h"

#include <algorithm>
#include <memory>

DataManager& ProductProviderBase::Data() {
    return *GameInstaller::Instance()->SystemLocator().DataManager();
}

namespace {

StoreTransactionHistoryList& History() {
    return *GameInstaller::Instance()->SystemLocator().DataManager()->GetData<StoreTransactionHistoryList>(
        GameDataType::StoreTransactionHistory);
}

} // namespace

bool ProductProviderBase::LoadCatalogue() {
    if (_loaded) {
        return false;
    }
    // Set before the load, so a missing asset is not tried again: that first call still returns
    // true, with ProductCollections left null.
    _loaded = true;
    if (auto* asset = engine::Resources::Load<ProductCollection>("ProductCollection")) {
        ProductCollections = &asset->ProductCollections;
    }
    return true;
}

ListOfProductBlock* ProductProviderBase::GetProductBlock(const std::string& id, ProductBlockType& storeType) {
    storeType = ProductBlockType::NoAds;
    if (!ProductCollections) {
        return nullptr;
    }
    for (ProductTypeBlock& category : *ProductCollections) {
        // Overwritten for each category visited, so after a failed search it holds the last
        // category's type; storeType means something only with a non-null result.
        storeType = category.productStoreType;
        for (ListOfProductBlock& product : category.ListOfProductBlocks) {
            if (product.id == id) {
                return &product;
            }
        }
    }
    return nullptr;
}

std::vector<ListOfProductBlock>* ProductProviderBase::GetProductBlocks(ProductBlockType productStoreType) {
    if (!ProductCollections) {
        return nullptr;
    }
    for (ProductTypeBlock& category : *ProductCollections) {
        // The first category of the type wins; products of a later category with the same type are
        // not in the returned list.
        if (category.productStoreType == productStoreType) {
            return &category.ListOfProductBlocks;
        }
    }
    return nullptr;
}

std::vector<ListOfProductBlock*> ProductProviderBase::GetProductBlocks(PriceType priceType) {
    std::vector<ListOfProductBlock*> found;
    if (!ProductCollections) {
        return found;
    }
    for (ProductTypeBlock& category : *ProductCollections) {
        for (ListOfProductBlock& product : category.ListOfProductBlocks) {
            if (product.priceType == priceType) {
                // Points into the catalogue itself, so the result holds only while the category
                // and product lists are not resized.
                found.push_back(&product);
            }
        }
    }
    return found;
}

const engine::Sprite* ProductProviderBase::GetProductIcon(ProductBlockType type,
                                                          ProductBlockSubType subType) {
    return engine::Resources::FindSprite("ProductIcons/" + MemberName(type) + "/" + MemberName(subType));
}

TimeSpan ProductProviderBase::GetPurchasableTime(const std::vector<StoreTransaction>& records,
                                                 const ListOfProductBlock& product) {
    // A window with a count below 1 would select no records; it counts as no limit.
    if (product.availableTime <= 0.0f || records.empty() || product.availableCount < 1 ||
        records.size() < static_cast<size_t>(product.availableCount)) {
        return TimeSpan::zero();
    }
    // The guard above keeps this step inside the vector. With count 2, a window of 3600 seconds
    // and records at 9:00, 10:00 and 10:30, the last two remain; the earliest is 10:00, so at
    // 10:45 the result is 15 minutes.
    auto first = records.end() - product.availableCount;
    auto earliest =
        std::min_element(first, records.end(), [](const StoreTransaction& a, const StoreTransaction& b) {
            return a.TransactionTime < b.TransactionTime;
        });
    // Counted on the local clock, so that a daily offer comes back at the same local time.
    TimeSpan remaining =
        AddSeconds(LocalClock(earliest->TransactionTime), static_cast<double>(product.availableTime)) -
        LocalClock(DateTimeNow());
    return remaining <= TimeSpan::zero() ? TimeSpan::zero() : remaining;
}

PurchaseCheck ProductProviderBase::CheckPurchase(const std::string& productId, bool saveNewEntry) {
    ProductBlockType storeType{};
    ListOfProductBlock* product = GetProductBlock(productId, storeType);
    if (!product) {
        engine::Log::Info("Product not found in the catalogue: " + productId);
        return {PurchaseCheckResult::NotAvailable, TimeSpan::zero()};
    }
    if (!product->isAvailable) {
        engine::Log::Info("Not Available!");
        return {PurchaseCheckResult::NotAvailable, TimeSpan::zero()};
    }

    StoreTransactionHistoryList& history = History();
    const std::vector<StoreTransaction>* records = FindRecords(productId);
    static const std::vector<StoreTransaction> none;
    if (!records) {
        history.push_back({{product->id, {}}});
        Data().SetData(GameDataType::StoreTransactionHistory, history);
        if (saveNewEntry) {
            Data().SaveData();
        }
        // The new entry has no records yet, so a shared empty list takes its place and the rules
        // below need no null check.
        records = &none;
    }

    // Without a window the count is a lifetime cap, and -1 lifts it: count 1 with one record gives
    // AlreadyPurchased. With a window this test is skipped and the count limits purchases within
    // the window instead.
    if (product->availableCount != -1 && product->availableTime <= 0.0f &&
        static_cast<std::int64_t>(records->size()) >= product->availableCount) {
        engine::Log::Info("Already Purchased!");
        return {PurchaseCheckResult::AlreadyPurchased, TimeSpan::zero()};
    }
    TimeSpan remaining = GetPurchasableTime(*records, *product);
    if (remaining <= TimeSpan::zero()) {
        return {PurchaseCheckResult::Success, TimeSpan::zero()};
    }
    return {PurchaseCheckResult::TimeLimit, remaining};
}

std::vector<StoreTransaction>* ProductProviderBase::FindRecords(const std::string& key) {
    for (auto& entry : History()) {
        if (auto it = entry.find(key); it != entry.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

bool ProductProviderBase::TransactionGiven(const std::string& transactionId) {
    for (const auto& entry : History()) {
        for (const auto& [key, records] : entry) {
            // Records under every key are searched, since a transaction id alone does not tell
            // which key it was stored under.
            for (const StoreTransaction& record : records) {
                if (record.TransactionId == transactionId) {
                    return true;
                }
            }
        }
    }
    return false;
}

Action ProductProviderBase::OncePerPurchase(const ListOfProductBlock& product, Action given) {
    // Shared, so that copies of the returned action count down together. With three contents it
    // goes 3, 2, 1, 0 and given runs on the third call; a fourth call finds 0 and does nothing.
    auto left = std::make_shared<size_t>(std::max<size_t>(1, product.listOfProductBlocks.size()));
    return [left, given] {
        if (*left > 0 && --*left == 0 && given) {
            given();
        }
    };
}

void ProductProviderBase::RecordPurchase(const std::string& recordKey, const std::string& transactionId) {
    StoreTransactionHistoryList& history = History();
    StoreTransaction transaction{1, DateTimeNow(), transactionId};
    if (std::vector<StoreTransaction>* records = FindRecords(recordKey)) {
        records->push_back(transaction);
    } else {
        history.push_back({{recordKey, {transaction}}});
    }
    Data().SetData(GameDataType::StoreTransactionHistory, history);
    Data().SaveData();
}

std::string ProductProviderBase::RecordKey(const std::string& productId, const std::string& customId) {
    // For example, "pack" with "7" gives "pack+7", whose history entry is separate from that of
    // "pack".
    return customId.empty() ? productId : productId + "+" + customId;
}
