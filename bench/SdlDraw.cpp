// Frame cost of the SDL backend's drawing: 2 000 boxes and 100 UI elements with the
// software renderer in a hidden 540 x 960 window (offscreen driver when none is set).
// The goal is under 8 ms for the full frame.
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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

} // namespace

BENCHMARK_MAIN();
