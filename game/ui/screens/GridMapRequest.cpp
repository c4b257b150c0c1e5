#include "game/ui/screens/GridMapRequest.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/gameplay/grid/GridManager.h"

void RequestGridMap(std::int32_t level) {
    GameInstaller* installer = GameInstaller::Instance();
    // The answer is dropped, so a game without a board has nothing to ask.
    if (installer && installer->ManagerDictionary.ContainsKey(ManagerEnums::GridManager)) {
        installer->SystemLocator().GridManager()->GetMapData(level);
    }
}
