#include "game/framework/installer/WaitForManager.h"

#include "game/framework/installer/GameInstaller.h"

engine::Task<void> WaitForManager(ManagerEnums manager) {
    co_await engine::WaitUntil([manager] {
        GameInstaller* installer = GameInstaller::Instance();
        return installer && installer->ManagerDictionary.ContainsKey(manager);
    });
}
