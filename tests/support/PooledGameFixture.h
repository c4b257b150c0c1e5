/*
 * The constructor does the whole start-up, so a test body begins with the installer created and
 * frames already stepped. It points preferences at the test's own directory, registers the
 * templates, then ticks the inherited application until the haptic manager is registered. Tests
 * confirm the outcome with Ready() before using Pool(), and read pulse counts relative to the end
 * of start-up.
 */
#pragma once
// A headless game with the shipped assets and content templates, started through the
// installer with the data, pool, setting and haptic managers: enough for pooled gameplay
// objects that pulse. Stored preferences go to a fresh directory per test.
#include "HeadlessFixture.h"

#include "content/Templates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "game/framework/haptics/HapticManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"
#include "services/haptics/HapticFeedback.h"

#include <filesystem>
#include <string>

namespace testing_support {

class PooledGameFixture : public HeadlessFixture {
  protected:
    PooledGameFixture() : savedPrefs(engine::PlayerPrefs::Directory()) {
        prefs = std::filesystem::temp_directory_path() /
                ("stackserve-pooled-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(prefs);
        engine::PlayerPrefs::SetDirectory(prefs);
        content::RegisterTemplates();
        GameInstallerConfig config;
        config.Managers = {ManagerEnums::DataManager, ManagerEnums::PoolManager, ManagerEnums::SettingManager,
                           ManagerEnums::HapticManager};
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        // Gives up after 10 frames without failing, so a start-up that stalls shows only through
        // Ready().
        for (int i = 0;
             i < 10 && !GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::HapticManager);
             ++i) {
            Step();
        }
        // The counts are static and outlive a fixture, so they are cleared for LightPulses() to
        // start from zero in each test.
        services::HapticFeedback::ResetCounts();
    }
    ~PooledGameFixture() override {
        // The application goes first, while preferences still point at the test directory; the
        // base destructor's own reset then finds a null pointer and does nothing.
        app.reset();
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(prefs);
    }

    bool Ready() const {
        return GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::HapticManager) &&
               GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::PoolManager);
    }
    PoolManager& Pool() { return *GameInstaller::Instance()->SystemLocator().PoolManager(); }
    static std::size_t LightPulses() {
        return services::HapticFeedback::Count(services::HapticPulse::LightImpact);
    }

    std::filesystem::path savedPrefs, prefs;
};

} // namespace testing_support
