#pragma once
// What both product providers share: the catalogue and its lookups, the purchase rules
// (availability, a purchase count, a sliding time window) judged against the purchase
// history in the game data, and the recording of a completed purchase.
//
// Catalogue order is category order, then product order; ids compare exactly and the first
// match wins. An id the catalogue does not hold (or no catalogue at all) is refused with
// NotAvailable and one information line naming it; nothing is recorded for it.
// Local date and time come from DateTimeNow(), read anew at every check.
#include "game/store/product/IProductManagementProvider.h"

#include "game/framework/data/GameData.h"

class DataManager;

#include <string>
#include <vector>

class ProductProviderBase : public IProductManagementProvider {
  public:
    std::vector<ProductTypeBlock>* GetProductCollections() override { return ProductCollections; }
    ListOfProductBlock* GetProductBlock(const std::string& id, ProductBlockType& storeType) override;
    std::vector<ListOfProductBlock>* GetProductBlocks(ProductBlockType productStoreType) override;
    std::vector<ListOfProductBlock*> GetProductBlocks(PriceType priceType) override;
    const engine::Sprite* GetProductIcon(ProductBlockType type, ProductBlockSubType subType) override;

    // The time-window rule: zero unless the product has a window and at least availableCount
    // records; then the time until the earliest of the last availableCount records is
    // availableTime seconds old on the local clock, or zero when it already is.
    TimeSpan GetPurchasableTime(const std::vector<StoreTransaction>& records,
                                const ListOfProductBlock& product);

    // The catalogue's categories (the asset's own list); null until Initialize, and when the
    // asset is missing.
    std::vector<ProductTypeBlock>* ProductCollections = nullptr;

  protected:
    // Loads "ProductCollection" once; false when it was loaded before.
    bool LoadCatalogue();
    // The rules; a product seen for the first time gets an empty history entry, written to
    // storage at once when saveNewEntry is set (else with the next save).
    PurchaseCheck CheckPurchase(const std::string& productId, bool saveNewEntry);
    // Appends one record (Amount 1, now, the store's transaction id if any) under the key and
    // saves the document (inside a save group: with the group's save).
    void RecordPurchase(const std::string& recordKey, const std::string& transactionId = {});
    // The records under the key, or null when the history has no entry for it.
    std::vector<StoreTransaction>* FindRecords(const std::string& key);
    // Whether a record holds this store transaction id.
    bool TransactionGiven(const std::string& transactionId);
    // The giver's completion for a product's contents: the givers call it once per item (once
    // for a product without contents); it runs given once, after the last item.
    static Action OncePerPurchase(const ListOfProductBlock& product, Action given);
    static DataManager& Data();
    // The product id, or id + "+" + customId when customId is not empty.
    static std::string RecordKey(const std::string& productId, const std::string& customId);

  private:
    bool _loaded = false;
};
