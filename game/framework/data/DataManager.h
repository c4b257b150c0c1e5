#pragma once
// The manager of persisted data (ManagerEnums::DataManager). Initialize loads the document
// through the provider chosen by Customizer.DataProvider and reports ready; with the
// stored-preferences provider both happen within the call. Its operations need a finished
// load (std::logic_error otherwise). Parts are handed out live, see IData.
//   auto* state = data->GetData<StateMap>(GameDataType::State);
//   (*state)["CurrentLevel"] = 1;
//   data->SetData(GameDataType::State, *state);
//   data->SaveData();
#include "engine/tasks/Task.h"
#include "game/framework/data/GameData.h"
#include "game/framework/data/IData.h"
#include "game/framework/data/IDataProvider.h"
#include "game/framework/installer/IManager.h"

#include <memory>

class DataManager final : public IManager {
public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    // Whether the document has been loaded.
    bool IsReady() const override { return _data != nullptr; }

    template <typename T>
    T* GetData(GameDataType key) {
        return Data().GetData<T>(key);
    }
    template <typename T>
    void SetData(GameDataType key, const T& value) {
        Data().SetData(key, value);
    }
    // Writes the whole document, whatever changed. False when it could not be written (the
    // reason is logged); nothing is lost from memory, and the next save writes it all again.
    bool SaveData();
    DataPart GetData(GameDataType key) { return Data().GetData(key); }
    IData* GetDataObject() const { return _data.get(); }

private:
    engine::Task<void> InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady);
    IData& Data() const;

    std::unique_ptr<IData> _data;
    std::unique_ptr<IDataProvider> _dataProvider;
};
