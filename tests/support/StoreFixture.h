#pragma once
// A headless start-up of the managers the store needs (data, settings, haptics, exchange,
// level, product), over a temporary resource root holding the catalogue and the purchase
// stand-in's store data that a test gives, with stored preferences in a temporary folder,
// the local date and time on a manual source and the time zone fixed at UTC+2.
#include "HeadlessFixture.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/LocalTime.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/utilities/DateTime.h"
#include "game/store/exchange/ExchangeManager.h"
#include "game/store/product/ProductManager.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace testing_support {

class StoreFixture : public HeadlessFixture {
  protected:
    StoreFixture() : _savedPrefs(engine::PlayerPrefs::Directory()), _savedRoot(engine::Resources::Root()) {
        char pattern[] = "/tmp/stackserve-store-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::create_directories(dir / "Resources" / "Purchasing");
        engine::Resources::SetRoot(dir / "Resources");
        engine::PlayerPrefs::SetDirectory(dir / "prefs");
        if (const char* tz = std::getenv("TZ")) {
            _savedTz = tz;
        }
        setenv("TZ", "TEST-2", 1);
        tzset();
        engine::LocalTime::SetSource(&date);
        SetLocal("2024-05-01T09:00:00");
        // The level manager becomes ready only with its container.
        WriteAsset("LevelContainer",
                   {{"LevelDataList", {{{"Index", 1}, {"Name", "Level 1"}, {"PrefabPoolId", "Level1"}}}}});
    }
    ~StoreFixture() override {
        app.reset();
        engine::PlayerPrefs::SetDirectory(_savedPrefs);
        engine::Resources::SetRoot(_savedRoot);
        if (_savedTz) {
            setenv("TZ", _savedTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        std::filesystem::remove_all(dir);
    }

    void WriteAsset(const std::string& name, const nlohmann::json& json) {
        std::ofstream(dir / "Resources" / (name + ".json")) << json.dump(2);
    }

    // The shipped store lists: Currency giver, InGame and IAP payers, the three requirements.
    static GameInstallerConfig Config(ProductManagementProviderEnums provider) {
        nlohmann::json json = {
            {"Managers",
             {"DataManager", "SettingManager", "HapticManager", "ExchangeManager", "LevelManager",
              "ProductManager"}},
            {"Customizer", {{"productManagementProvider", static_cast<int>(provider)}}},
            {"Givers", {{{"productBlockType", "Currency"}, {"giver", "BasicCurrencyGiver"}}}},
            {"Payers",
             {{{"priceType", "InGame"}, {"payer", "BasicInGamePayer"}},
              {{"priceType", "IAP"}, {"payer", "BasicInAppPurchasePayer"}}}},
            {"Requirements",
             {{{"requirementType", "Level"}, {"requirement", "BasicLevelRequirement"}},
              {{"requirementType", "Coin"}, {"requirement", "BasicCoinRequirement"}},
              {{"requirementType", "Gem"}, {"requirement", "BasicGemRequirement"}}}}};
        return json.get<GameInstallerConfig>();
    }

    // Starts the installer and steps frames until every manager is ready (at most maxFrames).
    bool StartUp(const GameInstallerConfig& config, int maxFrames = 600) {
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (log.ContainsPart(engine::LogLevel::Info, "All Managers are ready!")) {
                return true;
            }
        }
        return false;
    }
    bool StartUp(ProductManagementProviderEnums provider =
                     ProductManagementProviderEnums::BasicProductManagementProvider) {
        return StartUp(Config(provider));
    }

    // Local wall time in the fixed zone, "YYYY-MM-DDTHH:MM:SS".
    void SetLocal(const std::string& local) { date.Set(*ParseIso8601(local + "+02:00")); }

    SystemLocator& Locator() { return GameInstaller::Instance()->SystemLocator(); }
    DataManager& Data() { return *Locator().DataManager(); }
    ExchangeManager& Exchange() { return *Locator().ExchangeManager(); }
    ProductManager& Products() { return *Locator().ProductManager(); }
    // The document as last saved.
    std::string Saved() const { return engine::PlayerPrefs::GetString("PlayerPrefsData.key"); }
    // The saved document's member, as JSON text.
    std::string SavedMember(const std::string& member) const {
        return nlohmann::ordered_json::parse(Saved()).at(member).dump();
    }

    std::filesystem::path dir;
    engine::ManualDateSource date;

  private:
    std::filesystem::path _savedPrefs;
    std::filesystem::path _savedRoot;
    std::optional<std::string> _savedTz;
};

} // namespace testing_support
