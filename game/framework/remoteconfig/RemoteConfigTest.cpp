/*
 * Polls two keys each update and logs one configuration value for each, read through the
 * installer's RemoteConfigManager.
 */
#include "game/framework/remoteconfig/RemoteConfigTest.h"

#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/remoteconfig/RemoteConfigManager.h"

#include <string>

void RemoteConfigTest::Update() {
    const engine::Keyboard& keyboard = engine::Keyboard::Instance();
    if (keyboard.GetKeyDown(engine::Key::A)) {
        auto* manager = GameInstaller::Instance()->SystemLocator().RemoteConfigManager();
        engine::Log::Info(std::to_string(manager->GetInt(RemoteConfigTypes::StartLoopLevelIndex, 0)));
    }
    // A separate test, not an else, so pressing both keys in one frame logs both values.
    if (keyboard.GetKeyDown(engine::Key::D)) {
        auto* manager = GameInstaller::Instance()->SystemLocator().RemoteConfigManager();
        engine::Log::Info(manager->GetString(RemoteConfigTypes::ActiveLevelNames, ""));
    }
}
