// Frame cost of the SDL backend's drawing with the software renderer in a hidden 540 x 960
// window (offscreen driver when none is set): 2 000 boxes and 100 UI elements (goal under
// 8 ms for the full frame), and the real game scene in a level (goal under 4 ms): the
// shipped start-up with every manager and the in-game screens, level 1's board, deck and
// customers, with money on its way after the first presses.
#include "content/CustomerQueue.h"
#include "content/DeckBuilder.h"
#include "content/MainScene.h"
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/gameplay/deck/DeckController.h"
#include "game/gameplay/grid/GridHelper.h"
#include "game/gameplay/grid/GridManager.h"
#include "game/gameplay/map/GridMapContainer.h"
#include "game/gameplay/nodes/BasicNode.h"
#include "game/gameplay/orders/OrderTracker.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

using namespace engine;

namespace {

void BuildScene(Sprite& rounded, Sprite& circle, int boxes, int elements) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 30, -40});
    cam->transform().SetEulerAngles({35, 0, 0});
    cam->AddComponent<Camera>();
    auto mesh = Mesh::Box();
    const Color colours[] = {Color::red(), Color::blue(), Color::green(), Color::yellow()};
    for (int i = 0; i < boxes; ++i) {
        GameObject* box = GameObject::Create("Box");
        int x = i % 50, z = i / 50;
        box->transform().SetPosition({-24.5f + static_cast<float>(x), 0.0f, -10.0f + static_cast<float>(z)});
        box->transform().SetLocalScale({0.8f, 0.3f + 0.1f * static_cast<float>(i % 7), 0.8f});
        box->AddComponent<MeshRenderer>(mesh, colours[i % 4]);
    }
    rounded = Sprite("Rounded", SpriteShape::RoundedRectangle, Color::white());
    rounded.SetCornerRadius(12);
    rounded.SetOutlineWidth(3);
    circle = Sprite("Circle", SpriteShape::Circle, Color::FromBytes(255, 200, 40));
    auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    for (int i = 0; i < elements; ++i) {
        GameObject* go = GameObject::CreateUI("Element", &canvas->transform());
        RectTransform* rt = go->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({100, 40});
        rt->SetAnchoredPosition(
            {static_cast<float>(10 + (i % 5) * 105), static_cast<float>(10 + (i / 5) * 47)});
        if (i % 3 == 2) {
            auto* t = go->AddComponent<Text>();
            t->SetText("Item <color=#FFD21E>" + std::to_string(i) + "</color>");
            t->SetFontSize(22);
        } else {
            go->AddComponent<Image>()->SetSprite(i % 3 == 0 ? &rounded : &circle);
        }
    }
}

void SdlDrawFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ManualClock clock;
    SdlOptions options;
    options.hidden = true;
    options.software = true;
    options.vsync = false;
    SdlBackend backend(clock, options);
    if (!backend.ok()) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    Application app(&clock);
    app.SetBackend(&backend);
    Sprite rounded, circle;
    BuildScene(rounded, circle, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    app.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        backend.DrawFrame();
        if (state.range(2)) {
            backend.Present();
        }
    }
}
// The full frame with and without presenting it, then its parts.
BENCHMARK(SdlDrawFrame)
    ->ArgNames({"boxes", "ui", "present"})
    ->Args({2000, 100, 1})
    ->Args({2000, 100, 0})
    ->Args({2000, 0, 0})
    ->Args({0, 100, 0})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond);

SdlOptions HiddenSoftwareWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlOptions options;
    options.hidden = true;
    options.software = true;
    options.vsync = false;
    return options;
}

// Level 1 as the game flow shows it: the board, orders and piles on the shipped start-up,
// the deck and the customer queue, and the board camera. Once the flow starts levels
// itself, this can press its start button instead.
void LoadLevel(Application& app, ManualClock& clock, int level) {
    auto step = [&] {
        clock.Advance(1000.0 / 60.0);
        app.Tick(1.0f / 60.0f);
    };
    for (int i = 0;
         i < 600 && !GameInstaller::Instance()->ManagerDictionary.ContainsKey(ManagerEnums::GridManager);
         ++i) {
        step();
    }
    GridManager& grid = *GameInstaller::Instance()->SystemLocator().GridManager();
    DeckController* deck = content::BuildDeck(true);
    content::BuildCustomerQueue();
    grid.InitializeMap(level);
    const Map* map = grid.GetMapData(level);
    OrderTracker::SetOrders(map->orders);
    for (const CharacterColorCoordinates& pile : map->characterColorCoordinates) {
        auto* node = dynamic_cast<BasicNode*>(
            GridHelper::GetNode(static_cast<int>(pile.coordinates.x), static_cast<int>(pile.coordinates.y)));
        if (node) {
            node->CreateStack(pile.banknoteStackDataList);
        }
    }
    if (GameObject* cam = Scene::Active()->Find("Main Camera")) {
        cam->transform().SetPosition({0, 100, -82});
        cam->transform().SetRotation(
            Quaternion::LookRotation(Vector3{0, 0, -6} - cam->transform().position()));
        cam->GetComponent<Camera>()->fieldOfView = 22;
    }
    for (int i = 0; i < 600 && !OrderTracker::IsBusReady(); ++i) {
        step();
    }
    // The level's first two winning presses, a few frames in: money in the air and on its
    // way into the customer.
    std::ifstream file(std::string(STACKSERVE_ASSET_DIR) + "/../tests/data/winning_taps.json");
    const nlohmann::json taps = nlohmann::json::parse(file, nullptr, false);
    if (taps.is_object() && taps.contains(std::to_string(level))) {
        const auto& list = taps.at(std::to_string(level));
        for (size_t i = 0; i < list.size() && i < 2; ++i) {
            auto* node = dynamic_cast<BasicNode*>(
                GridHelper::GetNode(list[i].at(0).get<int>(), list[i].at(1).get<int>()));
            if (node) {
                node->TrySendStack(*deck);
            }
        }
    }
    for (int i = 0; i < 6; ++i) {
        step();
    }
}

void SdlGameSceneInLevel(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const std::filesystem::path savedPrefs = PlayerPrefs::Directory();
    char pattern[] = "/tmp/stackserve-bench-sdl-XXXXXX";
    const std::filesystem::path prefs = mkdtemp(pattern);
    PlayerPrefs::SetDirectory(prefs);
    {
        ManualClock clock;
        SdlBackend backend(clock, HiddenSoftwareWindow());
        if (!backend.ok()) {
            state.SkipWithError(backend.error().c_str());
            return;
        }
        Application app(&clock);
        app.SetBackend(&backend);
        content::BuildMainScene();
        LoadLevel(app, clock, 1);
        if (const char* shot = std::getenv("STACKSERVE_BENCH_SHOT")) {
            backend.DrawFrame();
            backend.SaveScreenshot(shot);
        }
        for (auto _ : state) {
            backend.DrawFrame();
            backend.Present();
        }
    }
    PlayerPrefs::SetDirectory(savedPrefs);
    std::filesystem::remove_all(prefs);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(SdlGameSceneInLevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
