/*
 * Keeps one prototype per provider value in a table built on the first call and has the matching
 * one create a new provider.
 */
#include "game/framework/data/DataProviderFactory.h"

#include "game/framework/data/PlayerPrefsDataProvider.h"

#include <map>

std::unique_ptr<IDataProvider> DataProviderFactory::Create(DataProviderEnums providerEnum) {
    static const auto _dataProviderDictionary = [] {
        std::map<DataProviderEnums, std::unique_ptr<IDataProvider>> table;
        table.emplace(DataProviderEnums::PlayerPrefsDataProvider,
                      std::make_unique<PlayerPrefsDataProvider>());
        return table;
    }();
    auto it = _dataProviderDictionary.find(providerEnum);
    // A value without an entry gives null, which DataManager logs before giving up its start-up.
    return it == _dataProviderDictionary.end() ? nullptr : it->second->CreateSelf();
}
