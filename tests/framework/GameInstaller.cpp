// Start-up on a headless application: the frames each step happens in, the all-ready
// line, the game-ready event, the locator, the wait for a manager and configuration errors.
#include "game/framework/installer/GameInstaller.h"
#include "HeadlessFixture.h"
#include "content/Templates.h"
#include "content/ui/UITemplates.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/ManagerFactory.h"
#include "game/framework/installer/WaitForManager.h"
#include "game/framework/utilities/Exceptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// The head of the line, up to the first name. Further names follow with a newline and a tab
// between them, in registration order.
constexpr const char* ReadyLine = "All Managers are ready!\nInitialized Managers:\n\t";

// Reports ready a few frames after Initialize, as managers that wait for something do.
class SlowManager final : public IManager {
  public:
    // Static because the installer works on an instance made by CreateSelf, which the test does
    // not hold. The value stays from one test to the next until another SlowManager reports.
    static inline int readyAtFrame = 0;

    std::unique_ptr<IManager> CreateSelf() const override { return std::make_unique<SlowManager>(); }
    void Initialize(GameInstaller&, ReadyCallback onReady) override {
        // Starts the coroutine and lets go of its task, so Initialize returns before the manager
        // is ready. The callback is moved into the coroutine, which keeps it alive across the
        // frames.
        ReportLater(std::move(onReady)).Forget();
    }
    bool IsReady() const override { return _ready; }

  private:
    engine::Task<void> ReportLater(ReadyCallback onReady) {
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextFrame();
        }
        // Set before the callback runs, so that code called from onReady already sees IsReady as
        // true.
        _ready = true;
        readyAtFrame = engine::Application::Current()->time().frameCount;
        onReady();
    }
    bool _ready = false;
};

// Reports ready inside Initialize and needs nothing.
class InstantManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override { return std::make_unique<InstantManager>(); }
    void Initialize(GameInstaller&, ReadyCallback onReady) override {
        _ready = true;
        // Calls back while Initialize is still on the stack, so the installer has to cope with a
        // manager that registers during its own initialisation.
        onReady();
    }
    bool IsReady() const override { return _ready; }

  private:
    bool _ready = false;
};

// Puts a stand-in prototype in place for one test.
class PrototypeSwap {
  public:
    PrototypeSwap(ManagerEnums value, std::unique_ptr<IManager> prototype)
        : _value(value), _previous(ManagerFactory::SetPrototype(value, std::move(prototype))) {}
    ~PrototypeSwap() { ManagerFactory::SetPrototype(_value, std::move(_previous)); }

  private:
    ManagerEnums _value;
    std::unique_ptr<IManager> _previous;
};

class StartUp : public testing_support::HeadlessFixture {
  protected:
    StartUp() {
        // Must be a writable array, since mkdtemp replaces the six X characters in place. Each
        // test gets its own directory, so saved preferences do not carry over.
        char pattern[] = "/tmp/stackserve-startup-XXXXXX";
        _prefsDir = mkdtemp(pattern);
        engine::PlayerPrefs::SetDirectory(_prefsDir);
    }
    ~StartUp() override { std::filesystem::remove_all(_prefsDir); }

    GameInstaller* Create(std::vector<ManagerEnums> managers) {
        GameInstallerConfig config;
        config.Managers = std::move(managers);
        // The event manager can already be reached through the locator when AddComponent returns,
        // before any frame has run. That is why the subscription on the next line is early enough
        // to see the game-ready event.
        auto* installer = engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        installer->SystemLocator().EventManager()->Subscribe<Events::OnGameReadyToStart>(
            [this](const Events::OnGameReadyToStart&) { ++gameReady; });
        return installer;
    }

    int gameReady = 0;

  private:
    std::filesystem::path _prefsDir;
};

TEST_F(StartUp, EmptyListRegistersOnlyTheEventManagerAndReportsReadyFromTheSecondFrame) {
    GameInstaller* installer = Create({});
    ASSERT_EQ(GameInstaller::Instance(), installer);
    EXPECT_TRUE(installer->gameObject().SurvivesSceneChange());
    // Counted before the first frame: the event manager is registered on creation and does not
    // need to be listed.
    ASSERT_EQ(installer->ManagerDictionary.Count(), 1u);
    EXPECT_EQ(installer->ManagerDictionary.Entries()[0].first, ManagerEnums::EventManager);

    Step();
    // Even with nothing to wait for, the first frame stays silent and the report comes in the
    // second.
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "All Managers are ready!"));
    EXPECT_EQ(gameReady, 0);

    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info, std::string(ReadyLine) + "EventManager"));
    EXPECT_EQ(gameReady, 1);

    // Further frames must repeat neither the log line nor the event.
    Steps(10);
    EXPECT_EQ(log.Count(LogLevel::Info, std::string(ReadyLine) + "EventManager"), 1u);
    EXPECT_EQ(gameReady, 1);
}

TEST_F(StartUp, ManagersAreRegisteredInTheOrderTheyReportReady) {
    // Declared before the installer is created, because the prototype has to be in place when the
    // managers are made. It is restored at the end of the test.
    PrototypeSwap slow(ManagerEnums::AudioManager, std::make_unique<SlowManager>());
    GameInstaller* installer =
        Create({ManagerEnums::DataManager, ManagerEnums::AudioManager, ManagerEnums::LevelManager});
    EXPECT_EQ(installer->ManagerDictionary.Count(), 1u);

    // The pass runs in the first frame; managers that report at once are in by its end.
    Step();
    ASSERT_EQ(installer->ManagerDictionary.Count(), 3u);
    // The slow manager is the only one still pending. It was listed second, yet LevelManager,
    // listed after it, is already registered and did not have to wait.
    EXPECT_EQ(installer->InitializingManagers(), std::vector<ManagerEnums>{ManagerEnums::AudioManager});

    // The limit of 20 frames turns a manager that does not report into a failed check instead of
    // an endless loop.
    while (!installer->ManagerDictionary.ContainsKey(ManagerEnums::AudioManager) && Frame() < 20) {
        EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "All Managers are ready!"));
        Step();
    }
    // The manager was registered in the same frame in which it called back, and the ready line and
    // event follow within that frame too.
    EXPECT_EQ(SlowManager::readyAtFrame, Frame());
    EXPECT_TRUE(
        log.Contains(LogLevel::Info,
                     std::string(ReadyLine) + "EventManager\n\tDataManager\n\tLevelManager\n\tAudioManager"));
    EXPECT_EQ(gameReady, 1);
    EXPECT_TRUE(installer->InitializingManagers().empty());
}

TEST_F(StartUp, LocatorKeepsWhatItResolvedAndRefusesUnregisteredManagers) {
    GameInstaller* installer = Create({ManagerEnums::DataManager});
    // Nothing but the event manager is registered before the first frame, so this lookup throws.
    // The failure is not remembered: the same call succeeds one step later.
    EXPECT_THROW(installer->SystemLocator().DataManager(), KeyNotFoundException);
    Step();
    DataManager* data = installer->SystemLocator().DataManager();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, installer->ManagerDictionary.At(ManagerEnums::DataManager));
    EXPECT_TRUE(data->IsReady());

    // A second installer takes over Instance; its registry has no data manager, so only a
    // kept reference can still answer.
    engine::GameObject::Create("Second")->AddComponent<GameInstaller>();
    // Confirms that the takeover happened, since the check below would prove nothing if Instance
    // still pointed to the first installer.
    ASSERT_NE(GameInstaller::Instance(), installer);
    EXPECT_EQ(installer->SystemLocator().DataManager(), data);
}

TEST_F(StartUp, WaitForManagerContinuesInTheFrameTheManagerIsRegisteredNeverWithinTheCall) {
    PrototypeSwap slow(ManagerEnums::AudioManager, std::make_unique<SlowManager>());
    GameInstaller* installer = Create({ManagerEnums::AudioManager});

    engine::Task<void> events = WaitForManager(ManagerEnums::EventManager);
    // The event manager is already registered, but the task still does not finish inside the call.
    // Code after the wait can count on running later, in a frame.
    EXPECT_FALSE(events.IsCompleted());
    engine::Task<void> audio = WaitForManager(ManagerEnums::AudioManager);

    Step();
    EXPECT_TRUE(events.IsCompleted());
    while (!installer->ManagerDictionary.ContainsKey(ManagerEnums::AudioManager) && Frame() < 20) {
        // Checked at the top of each round while the manager is missing, so the wait cannot end
        // early. After the loop it must be complete without a further step.
        EXPECT_FALSE(audio.IsCompleted());
        Step();
    }
    EXPECT_TRUE(audio.IsCompleted());
}

TEST_F(StartUp, ManagerWaitingForOneThatIsNotListedIsOneErrorNamingBoth) {
    struct Case {
        std::vector<ManagerEnums> managers;
        const char* error;
    };
    const Case cases[] = {
        {{ManagerEnums::SettingManager}, "SettingManager waits for DataManager, which"},
        {{ManagerEnums::DataManager, ManagerEnums::AudioManager},
         "AudioManager waits for SettingManager, which"},
        {{ManagerEnums::HapticManager, ManagerEnums::DataManager},
         "HapticManager waits for SettingManager, which"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A new application for each row, so that no installer or pending wait from the row before
        // can add to the counts. The log is cleared for the same reason.
        app = std::make_unique<engine::Application>(&clock);
        log.Clear();
        GameInstaller* installer = Create(c.managers);
        // Far more frames than a start-up needs here, so an error repeated frame after frame would
        // push the count above one.
        Steps(30);
        EXPECT_EQ(gameReady, 0);
        EXPECT_FALSE(installer->InitializingManagers().empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, c.error));
    }
}

TEST_F(StartUp, ListedEventManagerIsOneErrorAndEndsThePass) {
    GameInstaller* installer =
        Create({ManagerEnums::DataManager, ManagerEnums::EventManager, ManagerEnums::LevelManager});
    Steps(5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // The message holds both the name and the number of the offending value, as listed in the
    // configuration.
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "EventManager (1)"));
    EXPECT_TRUE(installer->ManagerDictionary.ContainsKey(ManagerEnums::DataManager));
    // The pass stops at the bad entry: DataManager before it was started and stays registered,
    // while LevelManager after it is not started at all.
    EXPECT_FALSE(installer->ManagerDictionary.ContainsKey(ManagerEnums::LevelManager));
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "All Managers are ready!"));
    EXPECT_EQ(gameReady, 0);
}

TEST_F(StartUp, RepeatedValueIsOneErrorAndEndsThePass) {
    // The real level manager needs the data manager; a stand-in keeps this about the list.
    PrototypeSwap instant(ManagerEnums::LevelManager, std::make_unique<InstantManager>());
    GameInstaller* installer = Create({ManagerEnums::LevelManager, ManagerEnums::LevelManager});
    Steps(5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "LevelManager (3)"));
    // The event manager and the first LevelManager. The repeated entry adds nothing, and start-up
    // does not complete although both are ready.
    EXPECT_EQ(installer->ManagerDictionary.Count(), 2u);
    EXPECT_EQ(gameReady, 0);
}

TEST_F(StartUp, ValueWithoutAPrototypeIsOneErrorAndHoldsStartUp) {
    PrototypeSwap missing(ManagerEnums::GridManager, nullptr);
    PrototypeSwap instant(ManagerEnums::LevelManager, std::make_unique<InstantManager>());
    GameInstaller* installer = Create({ManagerEnums::GridManager, ManagerEnums::LevelManager});
    Steps(5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "GridManager (7)"));
    // Unlike a repeated or forbidden value, a missing prototype does not end the pass, so the
    // manager listed after it still registers. GridManager stays in the pending list, and that
    // holds back the game-ready event.
    EXPECT_TRUE(installer->ManagerDictionary.ContainsKey(ManagerEnums::LevelManager));
    EXPECT_EQ(installer->InitializingManagers(), std::vector<ManagerEnums>{ManagerEnums::GridManager});
    EXPECT_EQ(gameReady, 0);
}

TEST_F(StartUp, ProviderValueWithoutAPrototypeIsOneErrorAndHoldsStartUp) {
    GameInstallerConfig config;
    config.Managers = {ManagerEnums::DataManager};
    // A number without a matching provider. The enum has no name for it, so the message shows 3 in
    // both places.
    config.Customizer.DataProvider = static_cast<DataProviderEnums>(3);
    // Created directly because the Create helper sets only the manager list and leaves the
    // customizer at its defaults.
    auto* installer = engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    Steps(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "DataManager has no provider for DataProviderEnums value 3 (3); "
                             "start-up will not complete"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_FALSE(installer->ManagerDictionary.ContainsKey(ManagerEnums::DataManager));
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "All Managers are ready!"));
}

// Only ok rows have their result compared, and always with the same values, so another accepted
// row must describe the same managers and haptic provider.
struct ConfigRow {
    const char* json;
    bool ok;
};

// Names and numbers may be mixed, and 3 reads as LevelManager. A misspelt name or an unknown
// member fails the read. 4294967296 is 2^32, which would turn into 0 if it were cut down to 32
// bits, so it has to be refused before any narrowing.
TEST(GameInstallerConfigAsset, NamesAndNumbersReadAndUnknownOnesAreRefused) {
    const ConfigRow rows[] = {
        {R"({"Managers":["DataManager",3],"Customizer":{"HapticProvider":"NiceHapticProvider","UIProvider":0}})",
         true},
        {R"({"Managers":["DataManagr"]})", false},
        {R"({"Customizer":{"HapticProvider":"Taptic"}})", false},
        {R"({"Customizer":{"Haptic":0}})", false},
        {R"({"Managers":[4294967296]})", false},
        {R"({"Extra":1})", false},
    };
    for (const ConfigRow& row : rows) {
        SCOPED_TRACE(row.json);
        GameInstallerConfig config;
        if (row.ok) {
            nlohmann::json::parse(row.json).get_to(config);
            EXPECT_EQ(config.Managers,
                      (std::vector<ManagerEnums>{ManagerEnums::DataManager, ManagerEnums::LevelManager}));
            EXPECT_EQ(config.Customizer.HapticProvider, HapticProviderEnums::NiceHapticProvider);
        } else {
            EXPECT_THROW(nlohmann::json::parse(row.json).get_to(config), std::exception);
        }
    }
}

TEST_F(StartUp, ShippedConfigurationStartsEveryListedManager) {
    // The shipped pools copy the content's templates.
    content::RegisterTemplates();
    auto* config = engine::Resources::Load<GameInstallerConfig>("GameInstallerConfig");
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->Managers.empty());
    // The UI system needs the shipped canvas template.
    content::ui::RegisterUITemplates();
    auto* installer = engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(*config);
    // Stops at the ready line, or after 100 frames so that a manager that hangs fails the checks
    // below instead of blocking the run.
    for (int i = 0; i < 100 && !log.ContainsPart(LogLevel::Info, "All Managers are ready!"); ++i) {
        Step();
    }
    // The extra one is the event manager, which the installer adds itself and which must not be
    // listed.
    EXPECT_EQ(installer->ManagerDictionary.Count(), config->Managers.size() + 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
