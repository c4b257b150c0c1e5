#pragma once
// The installer's registry: a manager is entered once it has reported ready and never
// leaves. Entries keep registration order. Managers are owned by the installer.
#include "game/framework/installer/IManager.h"
#include "game/framework/installer/ManagerEnums.h"

#include <utility>
#include <vector>

class ManagerRegistry {
  public:
    using Entry = std::pair<ManagerEnums, IManager*>;

    // Throws DuplicateKeyException when the key is already registered.
    void Add(ManagerEnums key, IManager* manager);
    bool ContainsKey(ManagerEnums key) const;
    // Throws KeyNotFoundException for a key not registered.
    IManager* At(ManagerEnums key) const;
    size_t Count() const { return _entries.size(); }

    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

  private:
    std::vector<Entry> _entries;
};
