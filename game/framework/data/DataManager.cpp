#include "game/framework/data/DataManager.h"

#include "game/framework/data/DataProviderFactory.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"

::DataManager* SystemLocator::DataManager() {
    return Resolve(ManagerEnums::DataManager, _dataManager);
}

std::unique_ptr<IManager> DataManager::CreateSelf() const {
    return std::make_unique<DataManager>();
}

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
    IData* data = Data("SaveData");
    return data && _dataProvider->SaveAll(*data);
}

IData* DataManager::Data(const char* call) const {
    if (!_data) {
        LogCalledBeforeReady(ManagerEnums::DataManager, call);
    }
    return _data.get();
}
