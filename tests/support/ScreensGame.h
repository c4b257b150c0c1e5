#pragma once
// The managers the screens and the tutorial need, started through the installer on a
// fresh data directory with the shipped assets and the UI templates, and a main camera.
// Base is a fixture with Step() and an Application (headless or SDL).
#include "content/ui/UITemplates.h"
#include "engine/input/Touch.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/uisystem/UIManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

template <typename Base> class ScreensGame : public Base {
  protected:
    ScreensGame() : savedPrefs(engine::PlayerPrefs::Directory()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        prefs = std::filesystem::temp_directory_path() /
                ("stackserve-screens-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(prefs);
        engine::PlayerPrefs::SetDirectory(prefs);
    }
    ~ScreensGame() override {
        this->app.reset();
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(prefs);
    }

    // The camera, the templates and the installer; steps until every manager is ready.
    // The in-game overlay's settings gear needs the setting and haptic managers, its coin
    // counter the exchange manager.
    void Start(std::vector<ManagerEnums> managers = {
                   ManagerEnums::DataManager, ManagerEnums::SettingManager, ManagerEnums::HapticManager,
                   ManagerEnums::ExchangeManager, ManagerEnums::InputManager, ManagerEnums::AnalyticsManager,
                   ManagerEnums::LevelManager, ManagerEnums::UIManager, ManagerEnums::TutorialManager}) {
        content::ui::RegisterUITemplates();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform().SetPosition({0, 30, -60});
        camera = cameraObject->AddComponent<engine::Camera>();
        GameInstallerConfig config;
        config.Managers = managers;
        engine::GameObject::Create("GameInstaller")->AddComponent<GameInstaller>(config);
        for (int i = 0; i < 120 && !AllReady(managers); ++i) {
            this->Step();
        }
        ASSERT_TRUE(AllReady(managers));
    }
    static bool AllReady(const std::vector<ManagerEnums>& managers) {
        for (ManagerEnums m : managers) {
            if (!GameInstaller::Instance()->ManagerDictionary.ContainsKey(m)) {
                return false;
            }
        }
        return true;
    }
    SystemLocator& Locator() { return GameInstaller::Instance()->SystemLocator(); }

    // A finger press and release, a frame each, as a player's tap.
    void Tap(engine::Vector2 at) {
        engine::Touch::Instance().InjectDown(0, at);
        this->Step();
        engine::Touch::Instance().InjectUp(0, at);
        this->Step();
    }
    // A tap on the middle of the button.
    void Tap(const engine::Button& button) { Tap(button.gameObject().rectTransform()->WorldRect().center()); }
    static std::string Label(const engine::Button& button) {
        auto* text = button.gameObject()
                         .transform()
                         .GetChild(0)
                         ->GetChild(0)
                         ->gameObject()
                         .GetComponent<engine::Text>();
        return text ? text->text() : std::string();
    }
    // The analytics events written so far, by name, in order.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        std::ifstream in(prefs / "analytics" / "FirebaseAnalytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        }
        return names;
    }
    UIManager& UI() { return *Locator().UIManager(); }

    engine::Camera* camera = nullptr;
    std::filesystem::path savedPrefs, prefs;
};

} // namespace testing_support
