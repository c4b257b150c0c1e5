#pragma once
// The manager of persisted data (ManagerEnums::DataManager). Initialize loads the document
// through the provider chosen by Customizer.DataProvider and reports ready; with the
// stored-preferences provider both happen within the call. Before the load has finished its
// operations log a warning and do nothing (GetData gives null). Parts are handed out live,
// see IData.
//   auto* state = data->GetData<StateMap>(GameDataType::State);
//   (*state)["CurrentLevel"] = 1;
//   data->SetData(GameDataType::State, *state);
//   data->SaveData();
#include "engine/tasks/Task.h"
#include "game/framework/data/GameData.h"
#include "game/framework/data/IData.h"
#include "game/framework/data/IDataProvider.h"
#include "game/framework/installer/IManager.h"

#include <functional>
#include <memory>
#include <vector>

class DataManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    // Whether the document has been loaded.
    bool IsReady() const override { return _data != nullptr; }

    template <typename T> T* GetData(GameDataType key) {
        IData* data = Data("GetData");
        return data ? data->GetData<T>(key) : nullptr;
    }
    template <typename T> void SetData(GameDataType key, const T& value) {
        if (IData* data = Data("SetData")) {
            data->SetData(key, value);
        }
    }
    // Writes the whole document, whatever changed. False when it could not be written (the
    // reason is logged); nothing is lost from memory, and the next save writes it all again.
    // Inside a save group it only notes that a save is due and gives true.
    bool SaveData();

    // A save group makes one save of a change made in several steps (a purchase: payment,
    // contents, record), so that a game killed at any instant stores all of it or none.
    // Groups nest; the end of the outermost one writes the document once if any save was
    // asked for, then runs the actions deferred with AfterSave, in order. EndSaveGroup gives
    // whether that write succeeded (true when none was due).
    void BeginSaveGroup() { ++_saveGroupDepth; }
    bool EndSaveGroup();
    bool InSaveGroup() const { return _saveGroupDepth > 0; }
    // Runs action after the save of the open group, or at once outside a group.
    void AfterSave(std::function<void()> action);
    // Closes a group left by an exception: nothing is written and its actions are dropped;
    // the next save writes the document as it is.
    void AbandonSaveGroup();
    DataPart GetData(GameDataType key) {
        IData* data = Data("GetData");
        return data ? data->GetData(key) : DataPart{};
    }
    IData* GetDataObject() const { return _data.get(); }

  private:
    engine::Task<void> InitializeAsync(GameInstaller& gameInstaller, ReadyCallback onReady);
    // Null, with the warning for call, before the document is loaded.
    IData* Data(const char* call) const;

    std::unique_ptr<IData> _data;
    std::unique_ptr<IDataProvider> _dataProvider;
    int _saveGroupDepth = 0;
    bool _saveDue = false;
    std::vector<std::function<void()>> _afterSave;
};

// A save group for the life of a scope: End() closes it and gives whether its save succeeded;
// a scope left without End() (by an exception) abandons it, so that later saves are written.
class SaveGroup {
  public:
    explicit SaveGroup(DataManager& data) : _data(data) { _data.BeginSaveGroup(); }
    ~SaveGroup() {
        if (!_ended) {
            _data.AbandonSaveGroup();
        }
    }
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;

    bool End() {
        _ended = true;
        return _data.EndSaveGroup();
    }

  private:
    DataManager& _data;
    bool _ended = false;
};
