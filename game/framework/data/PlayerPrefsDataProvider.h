#pragma once
// Keeps the whole document as one JSON text in the stored preferences under
// "PlayerPrefsData.key"; every save writes it and flushes the preferences at once.
// The load completes within the call. A stored text that does not read as a document is
// kept under "PlayerPrefsData.key.unreadable" (or ".unreadable.2", ... when that is taken),
// never overwritten afterwards, with one warning; a fresh document is used instead.
#include "game/framework/data/IDataProvider.h"

#include <string>

class PlayerPrefsDataProvider final : public IDataProvider {
  public:
    static constexpr const char* DataKey = "PlayerPrefsData.key";
    static constexpr const char* UnreadableKey = "PlayerPrefsData.key.unreadable";

    void Initialize(DataManager& dataManager) override { _dataManager = &dataManager; }
    std::unique_ptr<IDataProvider> CreateSelf() const override;
    engine::Task<std::unique_ptr<IData>> Load(IData* data) override;
    engine::Task<std::unique_ptr<IData>> LoadAll(IData* data) override;
    bool Save(IData& data) override;
    bool SaveAll(IData& data) override { return Save(data); }

  private:
    std::unique_ptr<IData> ReadStored();

    std::string _dataKey = DataKey;
    DataManager* _dataManager = nullptr;
};
