/*
 * Checks how remote config values are read from a local JSON asset, converted, replaced by
 * defaults and passed on by the manager. The fixture gives each test an empty resource folder; a
 * test writes LocalConfigData.json first and then creates a provider, which reads the asset while
 * it is being made. Three cases are kept apart: a key without a value serves the caller's default,
 * a missing or malformed asset serves empty values, and a value of the wrong form throws. The
 * manager test runs the same reads through the installer and the key-driven test component.
 */
#include "engine/input/Keyboard.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/remoteconfig/RemoteConfigManager.h"
#include "game/framework/remoteconfig/RemoteConfigProviderFactory.h"
#include "game/framework/remoteconfig/RemoteConfigTest.h"
#include "game/framework/remoteconfig/RemoteConfigTypesExtensions.h"
#include "support/HeadlessFixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using TextList = std::vector<std::string>;

constexpr const char* MissingWarning = "LocalConfigData not found in Resources";

class RemoteConfig : public testing_support::HeadlessFixture {
  protected:
    // The folder starts empty, so a test that does not call WriteAsset is the missing-asset case.
    RemoteConfig() : savedRoot(engine::Resources::Root()) {
        root = std::filesystem::temp_directory_path() /
               ("stackserve-remoteconfig-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
    }
    ~RemoteConfig() override {
        engine::Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(root);
    }

    // Has to run before Create or the installer, since a provider does not wait for a first Get
    // call to read the asset.
    void WriteAsset(const std::string& json) { std::ofstream(root / "LocalConfigData.json") << json; }

    // Each call gives a separate provider, but the factory's prototype is made once and stays.
    std::unique_ptr<IRemoteConfigProvider> Create() {
        return RemoteConfigProviderFactory::Create(RemoteConfigProviderEnums::TestRemoteConfigProvider);
    }

    std::filesystem::path savedRoot;
    std::filesystem::path root;
};

TEST_F(RemoteConfig, ServesTheAssetValuesWithTheirConversions) {
    WriteAsset(R"({"ActiveLevelNames": ["Level_1", "Level_2"], "StartLoopLevelIndex": 3})");
    auto provider = Create();
    ASSERT_TRUE(provider);

    EXPECT_EQ(provider->GetInt(RemoteConfigTypes::StartLoopLevelIndex, 0), 3);
    // One stored integer serves several getters: 3 reads as "3", as true and as the int itself.
    EXPECT_EQ(provider->GetString(RemoteConfigTypes::StartLoopLevelIndex, ""), "3");
    EXPECT_TRUE(provider->GetBool(RemoteConfigTypes::StartLoopLevelIndex, false));
    EXPECT_EQ(provider->GetObject<int>(RemoteConfigTypes::StartLoopLevelIndex), 3);
    EXPECT_EQ(provider->GetObject<TextList>(RemoteConfigTypes::ActiveLevelNames),
              (TextList{"Level_1", "Level_2"}));
    // A list read as text is joined with commas and no spaces.
    EXPECT_EQ(provider->GetString(RemoteConfigTypes::ActiveLevelNames, ""), "Level_1,Level_2");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(RemoteConfig, KeyWithoutValueGivesTheCallersDefault) {
    WriteAsset(R"({"ActiveLevelNames": [], "StartLoopLevelIndex": 3})");
    auto provider = Create();
    // This key has no value in the asset, so each getter hands back the default it was given.
    EXPECT_EQ(provider->GetInt(RemoteConfigTypes::BaseUICanvasName, 7), 7);
    EXPECT_EQ(provider->GetString(RemoteConfigTypes::BaseUICanvasName, "x"), "x");
    EXPECT_TRUE(provider->GetBool(RemoteConfigTypes::BaseUICanvasName, true));
    EXPECT_FLOAT_EQ(provider->GetFloat(RemoteConfigTypes::BaseUICanvasName, 1.5f), 1.5f);
    EXPECT_EQ(provider->GetObject<int>(RemoteConfigTypes::BaseUICanvasName, 4), 4);
    // An empty list is a value. It reads as empty text, and the default "x" is not used.
    EXPECT_EQ(provider->GetString(RemoteConfigTypes::ActiveLevelNames, "x"), "");
}

TEST_F(RemoteConfig, ValuesWithoutTheAskedFormAreErrorsForTheCaller) {
    WriteAsset(R"({"ActiveLevelNames": ["a"], "StartLoopLevelIndex": 3})");
    auto provider = Create();
    EXPECT_THROW(provider->GetInt(RemoteConfigTypes::ActiveLevelNames, 0), std::invalid_argument);
    EXPECT_THROW(provider->GetBool(RemoteConfigTypes::ActiveLevelNames, false), std::invalid_argument);
    // A stored integer is no float: only a key without a value serves the float default.
    EXPECT_THROW(provider->GetFloat(RemoteConfigTypes::StartLoopLevelIndex, 0.0f), std::bad_any_cast);
    // GetObject needs the exact stored type, as std::any does: an int is not widened to float. For
    // the same reason the list below cannot be fetched as a string, although GetString would join
    // it.
    EXPECT_THROW(provider->GetObject<float>(RemoteConfigTypes::StartLoopLevelIndex), std::bad_any_cast);
    EXPECT_THROW(provider->GetObject<std::string>(RemoteConfigTypes::ActiveLevelNames), std::bad_any_cast);
}

TEST_F(RemoteConfig, MissingAssetWarnsTwicePerProviderAndServesEmptyValues) {
    auto provider = Create();
    // Two reads for the factory's prototype, two for the provider it made.
    EXPECT_EQ(log.Count(LogLevel::Warning, MissingWarning), 4u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // A missing asset acts like a document with empty values, not like one without keys, so the
    // result is 0 and not the default 5.
    EXPECT_EQ(provider->GetInt(RemoteConfigTypes::StartLoopLevelIndex, 5), 0);
    // An empty list converts to false and 0, whereas the filled list in the test above throws.
    EXPECT_FALSE(provider->GetBool(RemoteConfigTypes::ActiveLevelNames, true));
    EXPECT_EQ(provider->GetInt(RemoteConfigTypes::ActiveLevelNames, 5), 0);
    EXPECT_EQ(provider->GetString(RemoteConfigTypes::ActiveLevelNames, "x"), "");
    // The default is filled on purpose: had it been served, the result would not be empty.
    EXPECT_TRUE(provider->GetObject<TextList>(RemoteConfigTypes::ActiveLevelNames, {"kept?"}).empty());

    // The prototype exists by now, so a second provider adds just its own two reads: 4 + 2 = 6.
    Create();
    EXPECT_EQ(log.Count(LogLevel::Warning, MissingWarning), 6u);
}

TEST_F(RemoteConfig, MalformedAssetIsReportedOnceAndServesEmptyValues) {
    // Four ways to fail as a 32-bit integer: text, a number far too large, one just past
    // 2147483647, and a fraction, which must not be rounded.
    const char* malformed[] = {
        R"({"StartLoopLevelIndex": "three"})",
        R"({"StartLoopLevelIndex": 1e300})",
        R"({"StartLoopLevelIndex": 3000000000})",
        R"({"StartLoopLevelIndex": 2.5})",
    };
    for (const char* text : malformed) {
        SCOPED_TRACE(text);
        // Each text gets a new application, and the log is cleared after the switch so that the
        // count below belongs to this text alone.
        app = std::make_unique<engine::Application>(&clock);
        log.Clear();
        WriteAsset(text);
        auto provider = Create();
        Create();
        // Two providers were created, but the broken asset is reported once in total, unlike the
        // missing one, which warns at each read.
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "LocalConfigData.json"));
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "StartLoopLevelIndex"));
        EXPECT_EQ(provider->GetInt(RemoteConfigTypes::StartLoopLevelIndex, 5), 0);
    }
}

TEST(RemoteConfigTypesExtensionsTest, NamesTwoKeysAndRefusesTheThird) {
    EXPECT_EQ(RemoteConfigTypesExtensions::GetKey(RemoteConfigTypes::ActiveLevelNames), "ActiveLevelNames");
    EXPECT_EQ(RemoteConfigTypesExtensions::GetKey(RemoteConfigTypes::StartLoopLevelIndex),
              "StartLoopLevelIndex");
    // BaseUICanvasName has no key name, so asking for it throws instead of giving an empty string.
    EXPECT_THROW(RemoteConfigTypesExtensions::GetKey(RemoteConfigTypes::BaseUICanvasName), std::out_of_range);
}

TEST_F(RemoteConfig, FactoryGivesNothingForAValueWithoutPrototype) {
    // Value 1 has no prototype in the factory, which gives null and leaves the check to the
    // caller.
    EXPECT_EQ(RemoteConfigProviderFactory::Create(static_cast<RemoteConfigProviderEnums>(1)), nullptr);
}

TEST_F(RemoteConfig, ManagerIsReadyWithinInitializeAndForwardsToItsProvider) {
    WriteAsset(R"({"ActiveLevelNames": ["Level_1", "Level_2"], "StartLoopLevelIndex": 3})");
    GameInstallerConfig config;
    config.Managers = {ManagerEnums::RemoteConfigManager};
    engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
    // Lets the installer create and register the manager; the lookups below depend on that.
    Steps(3);
    GameInstaller& installer = *GameInstaller::Instance();
    ASSERT_TRUE(installer.ManagerDictionary.ContainsKey(ManagerEnums::RemoteConfigManager));
    RemoteConfigManager* manager = installer.SystemLocator().RemoteConfigManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(manager->GetInt(RemoteConfigTypes::StartLoopLevelIndex), 3);
    EXPECT_EQ(manager->GetString(RemoteConfigTypes::BaseUICanvasName, "x"), "x");
    EXPECT_TRUE(manager->GetBool(RemoteConfigTypes::StartLoopLevelIndex));
    EXPECT_FLOAT_EQ(manager->GetFloat(RemoteConfigTypes::BaseUICanvasName, 2.5f), 2.5f);
    EXPECT_EQ(manager->GetObject<TextList>(RemoteConfigTypes::ActiveLevelNames).size(), 2u);

    engine::GameObject::Create("RemoteConfigTest")->AddComponent<RemoteConfigTest>();
    // The component gets a frame to start before the keys go down. Both presses are then handled
    // in the single step that follows, and each value shows up as its own Info entry.
    Step();
    engine::Keyboard::Instance().InjectKeyDown(engine::Key::A);
    engine::Keyboard::Instance().InjectKeyDown(engine::Key::D);
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "3"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Level_1,Level_2"));
}

} // namespace
