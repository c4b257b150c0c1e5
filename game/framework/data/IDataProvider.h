#pragma once
// The data system's provider contract: loads the document and writes it to storage.
#include "engine/tasks/Task.h"
#include "game/framework/data/IData.h"

#include <memory>

class DataManager;

class IDataProvider {
  public:
    virtual ~IDataProvider() = default;
    virtual void Initialize(DataManager& dataManager) = 0;
    virtual std::unique_ptr<IDataProvider> CreateSelf() const = 0;
    // The argument plays no part; the result is the loaded or a fresh document.
    virtual engine::Task<std::unique_ptr<IData>> Load(IData* data) = 0;
    virtual engine::Task<std::unique_ptr<IData>> LoadAll(IData* data) = 0;
    // False when the document could not be written (the failure is logged); the next save
    // writes the whole document again.
    virtual bool Save(IData& data) = 0;
    virtual bool SaveAll(IData& data) = 0;
};
