/*
 * Loads the game document through a provider and controls when it is written back. Saves outside a
 * group are written at once; inside one they only set a flag, which the end of the outermost group
 * turns into a single write. Actions deferred with AfterSave wait for that same moment.
 */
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
    // The provider is initialized before it is asked to load. _data stays null until the load has
    // finished, which keeps IsReady false and makes Data() warn in the meantime.
    _dataProvider->Initialize(*this);
    _data = co_await _dataProvider->LoadAll(_data.get());
    onReady();
}

bool DataManager::SaveData() {
    if (InSaveGroup()) {
        _saveDue = true;
        return true;
    }
    IData* data = Data("SaveData");
    // A loaded document implies a provider, so only data needs the test.
    return data && _dataProvider->SaveAll(*data);
}

bool DataManager::EndSaveGroup() {
    // With two groups open, the inner end lowers the depth from 2 to 1 and returns; the outer one
    // reaches 0 and goes on. A call with no group open changes nothing and gives true.
    if (_saveGroupDepth == 0 || --_saveGroupDepth > 0) {
        return true;
    }
    bool saved = true;
    // The depth is already 0 here, so SaveData writes instead of setting the flag again.
    if (_saveDue) {
        _saveDue = false;
        saved = SaveData();
    }
    // An action may open a group of its own; it keeps its own deferred actions.
    std::vector<std::function<void()>> actions = std::move(_afterSave);
    _afterSave.clear();
    // The actions run even if the write failed; only the return value tells.
    for (auto& action : actions) {
        action();
    }
    return saved;
}

void DataManager::AfterSave(std::function<void()> action) {
    if (InSaveGroup()) {
        _afterSave.push_back(std::move(action));
    } else {
        action();
    }
}

IData* DataManager::Data(const char* call) const {
    if (!_data) {
        LogCalledBeforeReady(ManagerEnums::DataManager, call);
    }
    return _data.get();
}

// Leaving an inner group only lowers the depth: the due save and the deferred actions stay with
// the outer group.
void DataManager::AbandonSaveGroup() {
    if (_saveGroupDepth > 0 && --_saveGroupDepth == 0) {
        _saveDue = false;
        _afterSave.clear();
    }
}
