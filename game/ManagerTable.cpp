// The composition root: the one prototype of each manager, in ManagerEnums value order.
// A new manager gets its line here, in value order, e.g.
//   table.emplace(ManagerEnums::PoolManager, std::make_unique<PoolManager>());
// and is listed in assets/Resources/GameInstallerConfig.json ("Managers") if the game starts it.
// A value without a line here makes start-up log an error and never complete.
#include "game/framework/analytics/AnalyticsManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/haptics/HapticManager.h"
#include "game/framework/input/InputManager.h"
#include "game/framework/installer/ManagerFactory.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/remoteconfig/RemoteConfigManager.h"
#include "game/framework/settings/SettingManager.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/store/exchange/ExchangeManager.h"
#include "game/store/product/ProductManager.h"
#include "game/ui/tutorial/TutorialManager.h"

void ManagerFactory::FillTable(Table& table) {
    table.emplace(ManagerEnums::DataManager, std::make_unique<DataManager>());
    table.emplace(ManagerEnums::EventManager, std::make_unique<EventManager>());
    table.emplace(ManagerEnums::PoolManager, std::make_unique<PoolManager>());
    table.emplace(ManagerEnums::LevelManager, std::make_unique<LevelManager>());
    table.emplace(ManagerEnums::UIManager, std::make_unique<UIManager>());
    table.emplace(ManagerEnums::InputManager, std::make_unique<InputManager>());
    table.emplace(ManagerEnums::ExchangeManager, std::make_unique<ExchangeManager>());
    table.emplace(ManagerEnums::GridManager, std::make_unique<GridManager>());
    table.emplace(ManagerEnums::SettingManager, std::make_unique<SettingManager>());
    table.emplace(ManagerEnums::HapticManager, std::make_unique<HapticManager>());
    table.emplace(ManagerEnums::TutorialManager, std::make_unique<TutorialManager>());
    table.emplace(ManagerEnums::ProductManager, std::make_unique<ProductManager>());
    table.emplace(ManagerEnums::AnalyticsManager, std::make_unique<AnalyticsManager>());
    table.emplace(ManagerEnums::AudioManager, std::make_unique<AudioManager>());
    table.emplace(ManagerEnums::RemoteConfigManager, std::make_unique<RemoteConfigManager>());
}
