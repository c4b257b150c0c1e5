/*
 * Keeps one prototype per manager value in a single shared table and makes managers by asking the
 * prototype for a new one.
 */
#include "game/framework/installer/ManagerFactory.h"

ManagerFactory::Table& ManagerFactory::Prototypes() {
    // A function-local static, so the table is filled on first use, whatever the order of static
    // initialisation.
    static Table table = [] {
        Table t;
        FillTable(t);
        return t;
    }();
    return table;
}

std::unique_ptr<IManager> ManagerFactory::Create(ManagerEnums managerEnums) {
    Table& table = Prototypes();
    auto it = table.find(managerEnums);
    if (it == table.end() || !it->second) {
        return nullptr;
    }
    return it->second->CreateSelf();
}

bool ManagerFactory::HasPrototype(ManagerEnums managerEnums) {
    Table& table = Prototypes();
    auto it = table.find(managerEnums);
    return it != table.end() && it->second;
}

std::unique_ptr<IManager> ManagerFactory::SetPrototype(ManagerEnums managerEnums,
                                                       std::unique_ptr<IManager> prototype) {
    Table& table = Prototypes();
    std::unique_ptr<IManager> previous;
    auto it = table.find(managerEnums);
    if (it != table.end()) {
        // The old entry is moved out and erased before inserting, because emplace would leave an
        // existing key unchanged.
        previous = std::move(it->second);
        table.erase(it);
    }
    if (prototype) {
        table.emplace(managerEnums, std::move(prototype));
    }
    return previous;
}
