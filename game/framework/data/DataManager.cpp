#include "game/framework/data/DataManager.h"

#include "game/framework/data/DataProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"

#include <stdexcept>

::DataManager* SystemLocator::DataManager() { return Resolve(ManagerEnums::DataManager, _dataManager); }

std::unique_ptr<IManager> DataManager::CreateSelf() const { return std::make_unique<DataManager>(); }

void DataManager::Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) {
    InitializeAsync(gameInstaller, std::move(onReady)).Forget();
}

engine::Task<void> DataManager::InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady) {
    DataProviderEnums choice = gameInstaller.Customizer.DataProvider;
    _dataProvider = DataProviderFactory::Create(choice);
    if (!_dataProvider) {
        LogMissingProvider(ManagerEnums::DataManager, choice);
        co_return;
    }
    _dataProvider->Initialize(*this);
    _data = co_await _dataProvider->LoadAll(_data.get());
    onReady();
}

bool DataManager::SaveData() {
    IData& data = Data();
    return _dataProvider->SaveAll(data);
}

IData& DataManager::Data() const {
    if (!_data) {
        throw std::logic_error("DataManager is used before its data is loaded");
    }
    return *_data;
}
