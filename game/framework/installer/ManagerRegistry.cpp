/*
 * Stores ready managers in a vector and finds them by linear scan, which keeps registration order
 * for iteration.
 */
#include "game/framework/installer/ManagerRegistry.h"

#include "game/framework/utilities/Exceptions.h"

#include <algorithm>

void ManagerRegistry::Add(ManagerEnums key, IManager* manager) {
    if (ContainsKey(key)) {
        throw DuplicateKeyException(ManagerEnumsName(key));
    }
    // Only the pointer is stored, so the manager must outlive its use through the registry.
    _entries.emplace_back(key, manager);
}

bool ManagerRegistry::ContainsKey(ManagerEnums key) const {
    return std::any_of(_entries.begin(), _entries.end(), [key](const Entry& e) { return e.first == key; });
}

IManager* ManagerRegistry::At(ManagerEnums key) const {
    for (const Entry& e : _entries) {
        if (e.first == key) {
            return e.second;
        }
    }
    throw KeyNotFoundException(ManagerEnumsName(key));
}
