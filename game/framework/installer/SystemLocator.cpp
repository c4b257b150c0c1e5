/*
 * Resolves a manager key through the running installer's registry, throwing KeyNotFoundException
 * when there is no installer or no entry.
 */
#include "game/framework/installer/SystemLocator.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/utilities/Exceptions.h"

IManager* SystemLocator::Lookup(ManagerEnums key) {
    GameInstaller* installer = GameInstaller::Instance();
    if (!installer) {
        throw KeyNotFoundException(ManagerEnumsName(key));
    }
    return installer->ManagerDictionary.At(key);
}
