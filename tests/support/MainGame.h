#pragma once
// The shipped game as a player meets it: the main scene with the shipped configuration on a
// data directory of its own, headless, played only through the touch layer (buttons by
// their label, board cells where the main camera sees them). Restart() ends the run and
// starts a new one on the same directory.
#include "HeadlessFixture.h"

#include "content/MainScene.h"
#include "content/script/BoardCells.h"
#include "engine/input/Touch.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/pool/BasicPoolProvider.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UIBase.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/customers/CaseManager.h"
#include "game/gameplay/flow/InGameController.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

class MainGame : public HeadlessFixture {
  protected:
    static constexpr float Dt = 1.0f / 60.0f;

    MainGame() : savedPrefs(engine::PlayerPrefs::Directory()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            c = (c == '/') ? '-' : c;
        }
        prefs = std::filesystem::temp_directory_path() / ("stackserve-game-" + name);
        std::filesystem::remove_all(prefs);
        engine::PlayerPrefs::SetDirectory(prefs);
    }
    ~MainGame() override {
        app.reset();
        engine::PlayerPrefs::SetDirectory(savedPrefs);
        std::filesystem::remove_all(prefs);
    }

    // Builds the main scene and steps until the game is ready to start.
    void Launch() {
        content::BuildMainScene();
        for (int i = 0; i < 120 && !log.ContainsPart(engine::LogLevel::Info, "All Managers are ready!");
             ++i) {
            Step();
        }
        ASSERT_TRUE(log.ContainsPart(engine::LogLevel::Info, "All Managers are ready!"));
    }
    // Ends this run and starts a new application on the same data directory.
    void Restart() {
        app.reset();
        log.Clear();
        app = std::make_unique<engine::Application>(&clock);
        app->SetBackend(&backend);
    }

    SystemLocator& Locator() { return GameInstaller::Instance()->SystemLocator(); }
    EventManager& Bus() { return *Locator().EventManager(); }
    InGameController& Flow() {
        for (const auto& object : engine::Scene::Active()->objects()) {
            if (auto* flow = object->GetComponent<InGameController>()) {
                return *flow;
            }
        }
        throw std::logic_error("no InGameController in the scene");
    }
    // The customer line of the scene.
    CaseManager& Queue() {
        for (const auto& object : engine::Scene::Active()->objects()) {
            if (auto* queue = object->GetComponent<CaseManager>()) {
                return *queue;
            }
        }
        throw std::logic_error("no customer queue in the scene");
    }

    BasicNode* Node(int row, int column) {
        return dynamic_cast<BasicNode*>(GridHelper::GetNode(row, column));
    }
    // The stacks of the pile on a cell; 0 without one.
    int Stacks(int row, int column) {
        BasicNode* node = Node(row, column);
        return node && node->GetBanknote() ? node->GetBanknote()->StackCount() : 0;
    }

    // Game time in whole frames.
    void StepMs(int ms) { Steps(static_cast<int>(ms * 60 / 1000)); }

    // A finger press and release, a frame each.
    void Tap(engine::Vector2 at) {
        engine::Touch::Instance().InjectDown(0, at);
        Step();
        engine::Touch::Instance().InjectUp(0, at);
        Step();
    }
    // The button labelled so that a press on its centre reaches, if one is on screen.
    std::optional<engine::Vector2> ButtonPoint(const std::string& label) {
        for (const auto& object : engine::Scene::Active()->objects()) {
            auto* button = object->GetComponent<engine::Button>();
            if (!button || !object->activeInHierarchy() || !object->rectTransform()) {
                continue;
            }
            for (engine::Text* text : object->GetComponentsInChildren<engine::Text>()) {
                const engine::Vector2 centre = object->rectTransform()->WorldRect().center();
                if (text->text() == label && engine::UISystem::Get().ButtonAt(centre) == button) {
                    return centre;
                }
            }
        }
        return std::nullopt;
    }
    void TapButton(const std::string& label) {
        const std::optional<engine::Vector2> at = ButtonPoint(label);
        ASSERT_TRUE(at) << "no button \"" << label << "\" on screen";
        Tap(*at);
    }
    void TapCell(int row, int column) {
        const std::optional<engine::Vector2> at = content::script::CellScreenPoint(row, column);
        ASSERT_TRUE(at) << "no board cell at " << row << ", " << column;
        Tap(*at);
    }
    // The texts of every active text widget.
    bool ShowsText(const std::string& text) {
        for (const auto& object : engine::Scene::Active()->objects()) {
            auto* t = object->GetComponent<engine::Text>();
            if (t && object->activeInHierarchy() && t->text() == text) {
                return true;
            }
        }
        return false;
    }
    // Whether a screen of that type is shown.
    bool Shown(std::string_view type) {
        auto* provider = static_cast<BasicUIProvider*>(Locator().UIManager()->UIProvider());
        auto it = provider->BusyUIBases().find(std::string(type));
        return it != provider->BusyUIBases().end() && !it->second.empty() &&
               it->second.front()->gameObject().activeInHierarchy();
    }
    // The intro's 3000 ms and the start press: the level is loading when this returns.
    void StartFromMenu(const std::string& label) {
        StepMs(3000);
        Step();
        TapButton(label);
    }

    // Between taps the player waits for the game to settle: no money in flight, no wait
    // pending, the front customer at the counter (or the level end begun).
    bool Settled() {
        return OrderTracker::IsLevelEnd() ||
               (OrderTracker::IsBusReady() && app->tasks().PendingCount() == 0 &&
                (engine::TweenManager::Current().ActiveCount() == 0 || TutorialShown()) && !MoneyMoving());
    }
    // The tutorial's hand taps for as long as its step runs.
    bool TutorialShown() { return Shown(UITypes::TutorialBlocker); }
    bool MoneyMoving() {
        for (const auto& [key, node] : Flow().BasicNodes()) {
            if (!node->IsEmpty() && node->GetBanknote()->OnTransfer) {
                return true;
            }
        }
        return false;
    }

    // Every object each pool has made, handed out or free.
    std::map<std::string, std::size_t> Made() {
        auto* pools = dynamic_cast<BasicPoolProvider*>(Locator().PoolManager()->PoolProvider());
        std::map<std::string, std::size_t> made;
        for (const char* pool : {"Map", "Cell", "BasicCell", "BankNoteStack", "Stack", "Money", "Case"}) {
            const auto* free = pools->FreeObjects(pool);
            const auto* busy = pools->BusyObjects(pool);
            made[pool] = (free ? free->size() : 0) + (busy ? busy->size() : 0);
        }
        return made;
    }

    // The analytics events written so far: name and number, in order.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> events;
        std::ifstream in(prefs / "analytics" / "FirebaseAnalytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json e = nlohmann::json::parse(line);
            std::string text = e.at("event").get<std::string>();
            for (const auto& p : e.at("parameters")) {
                text += '|';
                text += p.at("value").dump();
            }
            events.push_back(text);
        }
        return events;
    }
    // The stored game-data document.
    nlohmann::json Stored() const {
        std::ifstream in(prefs / "prefs.json");
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        if (!file.is_object() || !file.contains("PlayerPrefsData.key")) {
            return {};
        }
        return nlohmann::json::parse(file.at("PlayerPrefsData.key").get<std::string>(), nullptr, false);
    }

    std::filesystem::path savedPrefs, prefs;
};

} // namespace testing_support
