#pragma once
// Makes managers from one prototype per ManagerEnums value. The table is filled once, on
// first use, by FillTable in the composition root (game/ManagerTable.cpp), which is the one
// place that includes every manager. Prototypes are never initialised.
#include "game/framework/installer/IManager.h"
#include "game/framework/installer/ManagerEnums.h"

#include <map>
#include <memory>

class ManagerFactory {
  public:
    using Table = std::map<ManagerEnums, std::unique_ptr<IManager>>;

    // A new, uninitialised manager; null for a value without a prototype.
    static std::unique_ptr<IManager> Create(ManagerEnums managerEnums);
    static bool HasPrototype(ManagerEnums managerEnums);
    // Replaces (or with null removes) the prototype of a value and returns the earlier one;
    // for tests that need a stand-in manager.
    static std::unique_ptr<IManager> SetPrototype(ManagerEnums managerEnums,
                                                  std::unique_ptr<IManager> prototype);

  private:
    static Table& Prototypes();
    static void FillTable(Table& table);
};
