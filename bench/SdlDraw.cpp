// Frame cost of the SDL backend's drawing with the software renderer in a hidden window
// (offscreen driver when none is set): 2 000 boxes and 100 UI elements at 540 x 960 (goal
// under 8 ms for the full frame), and the shipped game played through the touch layer:
// level 1 in play, and every screen over a playthrough at 540 x 960 and 1080 x 1920.
#include "engine/app/Application.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "bench/support/PlayedGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

// Level 1 as a player reaches it through the touch layer: the shipped game from its start,
// the intro and the menu, the start press, the tutorial's three guided presses and the
// next one, a few frames in: money in the air and on its way into the customer.
void SdlGameSceneInLevel(benchmark::State& state) {
    try {
        PlayedGame game("sdl-level");
        SdlBackend backend(game.clock(), HiddenSoftwareWindow());
        if (!backend.ok()) {
            state.SkipWithError(backend.error().c_str());
            return;
        }
        game.Launch(backend);
        game.StartFromMenu();
        game.tutorialFrames = 0;
        for (int press = 0; press < 4; ++press) {
            game.PlayPresses(1, press, press + 1);
        }
        game.Steps(6);
        if (game.Current() != PlayedGame::Screen::Play) {
            state.SkipWithError("level 1 is not in play");
            return;
        }
        if (const char* shot = std::getenv("STACKSERVE_BENCH_SHOT")) {
            backend.DrawFrame();
            backend.SaveScreenshot(shot);
        }
        for (auto _ : state) {
            backend.DrawFrame();
            backend.Present();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(SdlGameSceneInLevel)->Unit(benchmark::kMillisecond);

// Every frame drawn over a scripted playthrough, with a player's pauses: the intro, the menu
// (1.5 s), level 1 with its tutorial (half a second a step), levels 2 and 3, a visit to the
// store at the start of level 2 (4 s), each level-end screen (2 s after its button shows),
// timed from the start of the drawing to the end of the present and
// told apart by the screen on top. Reported per screen at the 50th and 99th percentile
// (goal: the 99th under 4 ms at 540 x 960 and under 8 ms at 1080 x 1920). With
// STACKSERVE_BENCH_SHOTS set to a folder, the 40th frame of each screen is saved there.
void SdlEveryScreenOverAPlaythrough(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    SdlOptions options = HiddenSoftwareWindow();
    options.width = width;
    options.height = width * 16 / 9;
    std::vector<double> samples[PlayedGame::ScreenCount];
    for (auto _ : state) {
        try {
            PlayedGame game("sdl-playthrough");
            SdlBackend backend(game.clock(), options);
            if (!backend.ok()) {
                state.SkipWithError(backend.error().c_str());
                return;
            }
            const char* shots = std::getenv("STACKSERVE_BENCH_SHOTS");
            int seen[PlayedGame::ScreenCount] = {};
            game.onFrame = [&](PlayedGame::Screen screen) {
                const int s = static_cast<int>(screen);
                samples[s].push_back(game.lastDrawMs);
                if (shots && ++seen[s] == 40) {
                    backend.SaveScreenshot(std::string(shots) + "/" + std::to_string(width) + "-" +
                                           PlayedGame::Name(screen) + ".png");
                }
            };
            game.menuFrames = 90;
            game.Launch(backend);
            game.StartFromMenu();
            for (int level = 1; level <= 3; ++level) {
                if (level == 2) {
                    game.Steps(90);
                    game.OpenStore();
                    game.Steps(240);
                    game.TapButton("X");
                }
                game.PlayLevel(level);
                game.Steps(120);
                game.Continue();
            }
            game.Steps(30);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    double worst = 0;
    for (int s = 0; s < PlayedGame::ScreenCount; ++s) {
        std::vector<double>& v = samples[s];
        if (v.empty()) {
            continue;
        }
        std::sort(v.begin(), v.end());
        auto at = [&](double q) {
            return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
        };
        const std::string name = PlayedGame::Name(static_cast<PlayedGame::Screen>(s));
        state.counters[name + "_p50_ms"] = at(0.5);
        state.counters[name + "_p99_ms"] = at(0.99);
        state.counters[name + "_frames"] = static_cast<double>(v.size());
        if (s != static_cast<int>(PlayedGame::Screen::Other)) {
            worst = std::max(worst, at(0.99));
        }
    }
    state.counters["worst_p99_ms"] = worst;
    state.counters["goal_ms"] = width >= 1080 ? 8 : 4;
}
BENCHMARK(SdlEveryScreenOverAPlaythrough)
    ->ArgName("width")
    ->Arg(540)
    ->Arg(1080)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
