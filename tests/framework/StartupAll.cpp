/*
 * Runs the game installer on a temporary copy of a few shipped assets and checks what it logs. The
 * fixture points the shared resource root and preference directory at that copy and seeds the
 * random generator; its destructor restores both paths. The test steps frames until the ready
 * message appears, then compares that message with a fixed text and with the installer's own
 * dictionary.
 */
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "support/HeadlessFixture.h"

#include <filesystem>
#include <string>

namespace {

using engine::LogLevel;

class StartupAll : public testing_support::HeadlessFixture {
  protected:
    // The framework's shipped assets, and no pools: the game's pools need its content templates.
    StartupAll() : savedPrefs(engine::PlayerPrefs::Directory()), savedRoot(engine::Resources::Root()) {
        dir = std::filesystem::temp_directory_path() / "stackserve-startup-all";
        // A run that ended before its destructor leaves files behind; they must not mix with this
        // run's. On a missing path the call does nothing.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Resources" / "PoolContainers");
        const auto options = std::filesystem::copy_options::recursive;
        for (const char* asset : {"AudioContainer", "Sounds", "LocalConfigData.json"}) {
            // Reads from the saved root, so the copy has to come before SetRoot.
            std::filesystem::copy(savedRoot / asset, dir / "Resources" / asset, options);
        }
        engine::Resources::SetRoot(dir / "Resources");
        engine::PlayerPrefs::SetDirectory(dir / "prefs");
        engine::Random::InitState(1);
    }
    ~StartupAll() override {
        // The app goes while the temporary paths are still set, so anything it touches on shutdown
        // stays out of the restored directories.
        app.reset();
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        engine::Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path savedPrefs;
    std::filesystem::path savedRoot;
    std::filesystem::path dir;
};

// Every manager of the framework, listed in value order.
TEST_F(StartupAll, EveryFrameworkManagerReportsReadyInRegistrationOrder) {
    GameInstallerConfig config;
    // Eight managers are listed but nine are expected: EventManager heads the expected text
    // without being asked for.
    config.Managers = {ManagerEnums::DataManager,   ManagerEnums::PoolManager,
                       ManagerEnums::InputManager,  ManagerEnums::SettingManager,
                       ManagerEnums::HapticManager, ManagerEnums::AnalyticsManager,
                       ManagerEnums::AudioManager,  ManagerEnums::RemoteConfigManager};
    engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    // The log is checked before each step, and after 300 frames the loop gives up, leaving the
    // count below to fail.
    for (int i = 0; i < 300 && !log.ContainsPart(LogLevel::Info, "All Managers are ready!"); ++i) {
        Step();
    }

    // Those ready inside Initialize come in list order; those that wait for another manager
    // or a service follow in the frame they report.
    const std::string expected = "All Managers are ready!\nInitialized Managers:\n\t"
                                 "EventManager\n\tDataManager\n\tPoolManager\n\tInputManager\n\t"
                                 "RemoteConfigManager\n\tSettingManager\n\tHapticManager\n\tAudioManager\n\t"
                                 "AnalyticsManager";
    EXPECT_EQ(log.Count(LogLevel::Info, expected), 1u);
    std::string registered;
    // Iteration order matters: sorting by enum value would put RemoteConfigManager last instead of
    // right after InputManager.
    for (const auto& entry : GameInstaller::Instance()->ManagerDictionary) {
        registered += "\n\t" + ManagerEnumsName(entry.first);
    }
    EXPECT_EQ("All Managers are ready!\nInitialized Managers:" + registered, expected);
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
    }
}

} // namespace
