#include "SdlFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class SdlRendering : public testing_support::SdlFixture {
  protected:
    SdlRendering() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    }

    MeshRenderer* Box(const char* name, Vector3 position, float size, Color color) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->transform().SetLocalScale({size, size, size});
        return go->AddComponent<MeshRenderer>(Mesh::Box(), color);
    }

    template <typename T> T* Widget(const char* name, Rect r) {
        GameObject* go = GameObject::CreateUI(name, &canvas->transform());
        RectTransform* rt = go->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.width, r.height});
        rt->SetAnchoredPosition({r.x, r.y});
        return go->AddComponent<T>();
    }

    PixelBuffer Frame() {
        Step();
        backend->DrawFrame();
        return backend->ReadPixels();
    }

    static bool IsBackground(Rgba8 p) { return p == Rgba8{49, 77, 121, 255}; }

    Camera* camera;
    Canvas* canvas;
};

Vector2 Pixel(Camera* camera, Vector3 world) {
    return Vector2(camera->WorldToScreenPoint(world));
}

} // namespace

TEST_F(SdlRendering, BoxInFrontOfTheCameraColoursThePixelsAtItsScreenPoint) {
    Box("Red", {1.5f, -2, 0}, 2, Color::red());
    PixelBuffer px = Frame();
    ASSERT_EQ(px.width, 540);
    ASSERT_EQ(px.height, 960);
    Vector2 at = Pixel(camera, {1.5f, -2, 0});
    Rgba8 p = px.At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(p.r, 100);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 0);
    EXPECT_TRUE(IsBackground(px.At(10, 10)));
    // The edge of the front face (z = -1) lies where the camera projects it.
    Vector2 edge = Pixel(camera, {2.5f, -2, -1});
    EXPECT_FALSE(IsBackground(px.At(static_cast<int>(edge.x) - 2, static_cast<int>(edge.y))));
    EXPECT_TRUE(IsBackground(px.At(static_cast<int>(edge.x) + 2, static_cast<int>(edge.y))));
}

TEST_F(SdlRendering, NearerBoxWinsWhateverTheOrderTheyWereMade) {
    // The near one first, so that drawing in creation order would paint the far one over it.
    Box("Blue", {0, 0, -4}, 1, Color::blue());
    Box("Red", {0, 0, 0}, 3, Color::red());
    PixelBuffer px = Frame();
    Vector2 centre = Pixel(camera, {0, 0, -4});
    Rgba8 mid = px.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_EQ(mid.r, 0);
    EXPECT_GT(mid.b, 100);
    Vector2 side = Pixel(camera, {1.2f, 0, -1.5f});
    Rgba8 red = px.At(static_cast<int>(side.x), static_cast<int>(side.y));
    EXPECT_GT(red.r, 100);
    EXPECT_EQ(red.b, 0);
}

TEST_F(SdlRendering, BoxCrossingTheNearPlaneIsClippedNotDropped) {
    // The camera stands inside this floor slab's extent: its near part lies behind the camera.
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -3, 0});
    floor->transform().SetLocalScale({20, 1, 40});
    floor->AddComponent<MeshRenderer>(Mesh::Box(), Color::green());
    PixelBuffer px = Frame();
    Vector2 ahead = Pixel(camera, {0, -2.5f, 5});
    EXPECT_GT(px.At(static_cast<int>(ahead.x), static_cast<int>(ahead.y)).g, 100);
}

TEST_F(SdlRendering, CanvasImageCoversTheScene) {
    Box("Red", {0, 0, 0}, 3, Color::red());
    Widget<Image>("Cover", {200, 400, 140, 160})->SetColor(Color::green());
    Widget<Image>("Faded", {0, 0, 540, 100})->SetColor({1, 1, 1, 0});
    PixelBuffer px = Frame();
    EXPECT_EQ(px.At(270, 480), (Rgba8{0, 255, 0, 255}));
    EXPECT_TRUE(IsBackground(px.At(270, 50))) << "a fully transparent image draws nothing";
    Vector2 side = Pixel(camera, {1.3f, 0, -1.5f});
    EXPECT_GT(px.At(static_cast<int>(side.x), static_cast<int>(side.y)).r, 100) << "outside the image";
}

TEST_F(SdlRendering, SpriteShapesFillTheirOutlines) {
    Sprite circle("Circle", SpriteShape::Circle, Color::red());
    Sprite rounded("Rounded", SpriteShape::RoundedRectangle, Color::blue());
    rounded.SetCornerRadius(30);
    rounded.SetOutlineWidth(6);
    rounded.SetOutlineColor(Color::white());
    Widget<Image>("Circle", {100, 100, 100, 100})->SetSprite(&circle);
    Widget<Image>("Rounded", {300, 100, 200, 100})->SetSprite(&rounded);
    PixelBuffer px = Frame();
    struct Probe {
        const char* where;
        int x, y;
        Rgba8 expected;
    };
    const Rgba8 bg{49, 77, 121, 255};
    const std::vector<Probe> probes = {
        {"circle centre", 150, 150, {255, 0, 0, 255}},
        {"circle edge", 103, 150, {255, 0, 0, 255}},
        {"circle's square corner", 104, 104, bg},
        {"rounded centre", 400, 150, {0, 0, 255, 255}},
        {"rounded outline", 400, 197, {255, 255, 255, 255}},
        {"rounded corner cut off", 302, 197, bg},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(px.At(p.x, p.y), p.expected) << p.where;
    }
}

TEST_F(SdlRendering, TextDrawsPixelsInsideItsRectangle) {
    ASSERT_FALSE(log.ContainsPart(LogLevel::Error, "DejaVuSans")) << "the font must be installed";
    const Rect box{100, 600, 340, 60};
    auto* text = Widget<Text>("Label", box);
    text->SetText("Start <color=#FFFF00>Level</color> 1");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    PixelBuffer px = Frame();
    int inside = 0, yellow = 0, outside = 0;
    for (int y = 500; y < 760; ++y) {
        for (int x = 0; x < 540; ++x) {
            Rgba8 p = px.At(x, y);
            if (IsBackground(p)) {
                continue;
            }
            if (box.Contains({static_cast<float>(x), static_cast<float>(y)})) {
                ++inside;
                yellow += p.r > 200 && p.g > 200 && p.b < 100;
            } else {
                ++outside;
            }
        }
    }
    EXPECT_GT(inside, 500);
    EXPECT_GT(yellow, 100) << "the colour tag reaches the pixels";
    EXPECT_EQ(outside, 0);
}

// A text too long for its box wraps, and shrinks when a word or the lines still do not fit:
// every pixel it draws stays inside the box, and it is still drawn.
TEST_F(SdlRendering, TextThatDoesNotFitShrinksInsideItsRectangle) {
    struct Case {
        const char* text;
        Rect box;
    };
    const Case cases[] = {
        {"3000 coins for your till", {100, 600, 180, 40}},        // too long for one line, too low for two
        {"Unbreakablewordthatiswide", {100, 600, 200, 60}},       // one word wider than the box
        {"a b c d e f g h i j k l m n o p", {100, 600, 120, 80}}, // many lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* text = Widget<Text>("Label", c.box);
        text->SetText(c.text);
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleLeft);
        PixelBuffer px = Frame();
        int inside = 0, outside = 0;
        for (int y = 450; y < 800; ++y) {
            for (int x = 0; x < 540; ++x) {
                if (IsBackground(px.At(x, y))) {
                    continue;
                }
                if (c.box.Contains({static_cast<float>(x), static_cast<float>(y)})) {
                    ++inside;
                } else {
                    ++outside;
                }
            }
        }
        EXPECT_GT(inside, 100);
        EXPECT_EQ(outside, 0);
        text->gameObject().SetActive(false);
    }
}
