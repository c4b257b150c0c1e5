#pragma once
// The shipped game as a player meets it, for the benchmarks: the main scene with every
// manager on a data directory of its own (under a given parent, so it can be on a disk or on
// tmpfs), stepped 1/60 s a frame on a manual clock and played only through the touch layer
// (buttons by their label, board cells where the main camera sees them, the coin counter).
// Every frame's wall-clock time is kept, and with a drawing backend the time of its drawing,
// each with the screen it showed.
#include "bench/support/ScratchPrefs.h"
#include "content/MainScene.h"
#include "content/script/BoardCells.h"
#include "engine/app/Application.h"
#include "engine/app/Backend.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/Events.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/installer/SystemLocator.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UIBase.h"
#include "game/framework/uisystem/UIManager.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/gameplay/coin/CoinPanelController.h"
#include "game/gameplay/flow/InGameController.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/level/LevelManager.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"
#include "game/gameplay/pile/BanknoteStack.h"
#include "game/store/storescreen/StorePanel.h"
#include "game/ui/screens/LevelEndPanel.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

class PlayedGame {
  public:
    static constexpr float Frame = 1.0f / 60.0f;

    // The screens told apart in the figures.
    enum class Screen { Intro, Menu, Tutorial, Play, LevelEnd, Store, Other };
    static constexpr int ScreenCount = 7;
    static const char* Name(Screen s) {
        constexpr const char* names[] = {"intro", "menu", "tutorial", "play", "level_end", "store", "other"};
        return names[static_cast<int>(s)];
    }

    // A fresh data directory under parent (the system's temporary folder when empty).
    explicit PlayedGame(const std::string& name, std::filesystem::path parent = {})
        : _prefs(name, std::move(parent)) {
        std::ifstream file(std::string(STACKSERVE_ASSET_DIR) + "/../tests/data/winning_taps.json");
        if (!file) {
            throw std::runtime_error("tests/data/winning_taps.json cannot be read");
        }
        _taps = nlohmann::json::parse(file);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;
    // The application ends before the data directory goes.
    ~PlayedGame() { _app.reset(); }

    engine::ManualClock& clock() { return _clock; }
    engine::Application& app() { return *_app; }

    // Starts the application on the backend (made on this clock), times its drawing, builds
    // the main scene and steps until every manager is ready.
    void Launch(engine::Backend& backend) {
        _app = std::make_unique<engine::Application>(&_clock);
        // The backend's own drawing hook comes between these two.
        _app->AddHook(engine::FramePhase::Render, [this] { _drawStart = Now(); });
        _app->SetBackend(&backend);
        _app->AddHook(engine::FramePhase::Render, [this] { lastDrawMs = Ms(Now() - _drawStart); });
        content::BuildMainScene();
        Step();
        Bus().Subscribe<Events::LevelEndEvent>(engine::Delegate<void(const Events::LevelEndEvent&)>(
            [this](const Events::LevelEndEvent& e) { _won = e.IsWin; }));
    }

    // One frame; onFrame then sees its times and screen.
    void Step() {
        lastDrawMs = 0;
        _clock.Advance(Frame * 1000.0);
        const auto start = Now();
        _app->Tick(Frame);
        lastFrameMs = Ms(Now() - start);
        ++frames;
        if (onFrame && GameInstaller::Instance()) {
            onFrame(Current());
        }
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
        }
    }
    template <typename F> bool StepUntil(F condition, int limit) {
        for (int i = 0; i < limit && !condition(); ++i) {
            Step();
        }
        return condition();
    }

    // A finger press and release, a frame each.
    void Tap(engine::Vector2 at) {
        engine::Touch::Instance().InjectDown(0, at);
        Step();
        engine::Touch::Instance().InjectUp(0, at);
        Step();
    }
    void TapButton(const std::string& label) { Tap(Need(ButtonPoint(label), "no button " + label)); }
    void TapCell(int row, int column) {
        Tap(Need(content::script::CellScreenPoint(row, column),
                 "no cell " + std::to_string(row) + ", " + std::to_string(column)));
    }
    // The coin counter of the in-game overlay opens the store.
    void OpenStore() {
        for (const auto& object : engine::Scene::Active()->objects()) {
            auto* counter = object->GetComponent<CoinPanelController>();
            if (counter && object->activeInHierarchy() && object->rectTransform()) {
                Tap(object->rectTransform()->WorldRect().center());
                if (Shown(UITypes::StorePanel)) {
                    return;
                }
            }
        }
        throw std::runtime_error("the coin counter did not open the store");
    }

    // The intro, the menu, and the start press of the saved level.
    void StartFromMenu() {
        if (!StepUntil([&] { return Shown(UITypes::MainMenuPanel) && !Shown(UITypes::IntroPanel); }, 600)) {
            throw std::runtime_error("no main menu");
        }
        Steps(menuFrames);
        TapButton("Start Level " + std::to_string(Level()));
    }

    // Plays the level on screen by its winning presses, each as soon as the game has
    // settled (the tutorial's guided presses when its hand shows), to its level-end screen.
    void PlayLevel(int level) {
        _won.reset();
        PlayPresses(level, 0, Presses(level));
        StepUntil([&] { return _won.has_value(); }, 900);
        if (!_won.value_or(false)) {
            throw std::runtime_error("level " + std::to_string(level) + " was not won");
        }
        if (!StepUntil([&] { return Shown(UITypes::LevelEndPanel); }, 600) ||
            !StepUntil([&] { return ButtonPoint("Continue").has_value(); }, 600)) {
            throw std::runtime_error("no Continue button after level " + std::to_string(level));
        }
        if (!_levelEnd && Shown(UITypes::LevelEndPanel)) {
            auto* provider = static_cast<BasicUIProvider*>(Locator().UIManager()->UIProvider());
            _levelEnd = dynamic_cast<LevelEndPanel*>(
                provider->BusyUIBases().at(std::string(UITypes::LevelEndPanel)).front());
        }
    }
    // The winning presses [from, to) of the level.
    void PlayPresses(int level, int from, int to) {
        const auto& taps = _taps.at(std::to_string(level));
        for (int i = from; i < to; ++i) {
            // The tutorial's steps: its hand shows about a second after the load, and a player
            // takes a moment to follow it.
            if (level == 1 && i < 3 && StepUntil([&] { return Shown(UITypes::TutorialBlocker); }, 180)) {
                Steps(tutorialFrames);
            }
            if (!StepUntil([&] { return Settled(); }, 1200)) {
                throw std::runtime_error("level " + std::to_string(level) + " never settled");
            }
            const auto& cell = taps.at(static_cast<size_t>(i));
            // A guided press completes its tutorial step, which saves.
            saving = level == 1 && i < 3 && Shown(UITypes::TutorialBlocker);
            TapCell(cell.at(0).get<int>(), cell.at(1).get<int>());
            saving = false;
        }
    }
    // The level-end screen's next-level press, which saves the progress.
    void Continue() {
        saving = true;
        TapButton("Continue");
        saving = false;
    }
    int Presses(int level) const { return static_cast<int>(_taps.at(std::to_string(level)).size()); }
    int ShippedLevels() const { return static_cast<int>(_taps.size()); }

    int Level() { return Locator().LevelManager() ? Locator().LevelManager()->CurrentLevelIndex() : 1; }

    bool Shown(std::string_view type) {
        auto* provider = static_cast<BasicUIProvider*>(Locator().UIManager()->UIProvider());
        auto it = provider->BusyUIBases().find(std::string(type));
        return it != provider->BusyUIBases().end() && !it->second.empty() &&
               it->second.front()->gameObject().activeInHierarchy();
    }
    // The screen on top, as a player sees it.
    Screen Current() {
        if (!Locator().UIManager()) {
            return Screen::Other;
        }
        if (Shown(UITypes::StorePanel)) {
            return Screen::Store;
        }
        if (Shown(UITypes::LevelEndPanel)) {
            return Screen::LevelEnd;
        }
        if (Shown(UITypes::TutorialBlocker)) {
            return Screen::Tutorial;
        }
        if (Shown(UITypes::IntroPanel)) {
            return Screen::Intro;
        }
        if (Shown(UITypes::MainMenuPanel)) {
            return Screen::Menu;
        }
        if (Shown(UITypes::GamePlayPanel)) {
            return Screen::Play;
        }
        return Screen::Other;
    }

    std::function<void(Screen)> onFrame;
    // Set while the frames of a press that saves run.
    bool saving = false;
    // Frames the player looks at the menu, and at each tutorial step, before pressing.
    int menuFrames = 30;
    int tutorialFrames = 30;
    double lastFrameMs = 0;
    double lastDrawMs = 0;
    long frames = 0;

  private:
    using TimePoint = std::chrono::steady_clock::time_point;
    static TimePoint Now() { return std::chrono::steady_clock::now(); }
    static double Ms(std::chrono::steady_clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    }
    static engine::Vector2 Need(std::optional<engine::Vector2> at, const std::string& what) {
        if (!at) {
            throw std::runtime_error(what);
        }
        return *at;
    }

    SystemLocator& Locator() { return GameInstaller::Instance()->SystemLocator(); }
    EventManager& Bus() { return *Locator().EventManager(); }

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
    InGameController* Flow() {
        if (!_flow) {
            for (const auto& object : engine::Scene::Active()->objects()) {
                if (auto* flow = object->GetComponent<InGameController>()) {
                    _flow = flow;
                }
            }
        }
        return _flow;
    }
    bool MoneyMoving() {
        InGameController* flow = Flow();
        if (!flow) {
            return false;
        }
        for (const auto& [key, node] : flow->BasicNodes()) {
            if (!node->IsEmpty() && node->GetBanknote()->OnTransfer) {
                return true;
            }
        }
        return false;
    }
    // No money in flight, no wait pending, no tween running, the front customer at the
    // counter. Endless tweens are let be: the tutorial's hand for as long as its step runs,
    // and the level-end glow once it has started (it may be kept after its screen hides).
    bool Settled() {
        if (OrderTracker::IsLevelEnd()) {
            return true;
        }
        const size_t endless = _levelEnd && _levelEnd->glowTurning() ? 1 : 0;
        return OrderTracker::IsBusReady() && _app->tasks().PendingCount() == 0 &&
               (engine::TweenManager::Current().ActiveCount() <= endless ||
                Shown(UITypes::TutorialBlocker)) &&
               !MoneyMoving();
    }

    ScratchPrefs _prefs;
    engine::ManualClock _clock;
    std::unique_ptr<engine::Application> _app;
    nlohmann::json _taps;
    std::optional<bool> _won;
    TimePoint _drawStart{};
    InGameController* _flow = nullptr;
    // The level-end screen, pooled once shown.
    LevelEndPanel* _levelEnd = nullptr;
};
