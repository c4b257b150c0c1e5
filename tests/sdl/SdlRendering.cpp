#include "SdlFixture.h"

#include "engine/backend/sdl/SdlCanvasPainter.h"
#include "engine/backend/sdl/SdlFramePicture.h"
#include "engine/backend/sdl/SdlMeshPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CachedPicture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class SdlRendering : public testing_support::SdlFixture {
  protected:
    explicit SdlRendering(const SdlOptions& options = testing_support::TestWindow()) : SdlFixture(options) {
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

    // A small holder at the screen's centre, turned by the angle, its images' picture kept
    // when cached.
    GameObject* PictureHolder(float turn, bool cached) {
        GameObject* root = GameObject::CreateUI("Holder", &canvas->transform());
        root->rectTransform()->SetAnchors({0, 0}, {0, 0});
        root->rectTransform()->SetSizeDelta({10, 10});
        root->rectTransform()->SetAnchoredPosition({270, 480});
        root->transform().SetLocalEulerAngles({0, 0, turn});
        if (cached) {
            root->AddComponent<CachedPicture>();
        }
        return root;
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

// The kept frame picture lives in the window's surface as runs up to a size, in a texture
// above it: its tests run on both.
struct PictureWindow {
    const char* name;
    int width, height;
};
void PrintTo(const PictureWindow& window, std::ostream* os) {
    *os << window.name;
}
SdlOptions Sized(const PictureWindow& window) {
    SdlOptions o = testing_support::TestWindow();
    o.width = window.width;
    o.height = window.height;
    return o;
}
class SdlPicture : public SdlRendering, public testing::WithParamInterface<PictureWindow> {
  protected:
    SdlPicture() : SdlRendering(Sized(GetParam())) {}
};
INSTANTIATE_TEST_SUITE_P(Windows, SdlPicture,
                         testing::Values(PictureWindow{"RunsInTheWindow", 540, 960},
                                         PictureWindow{"Texture", 1400, 960}),
                         [](const testing::TestParamInfo<PictureWindow>& param) { return param.param.name; });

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

// Faces at one depth (many pieces of them, so that the sort cannot keep them in order by
// chance) draw in the order their renderers came, the later over the earlier.
TEST_F(SdlRendering, FacesAtOneDepthDrawInTheOrderTheirRenderersCame) {
    const Color red = Color::red(), blue = Color::blue();
    for (const auto& [first, second] : {std::pair{red, blue}, std::pair{blue, red}}) {
        // Only the front faces face the camera; they overlap around x = 0.
        MeshRenderer* earlier = Box("Earlier", {-0.5f, 0, 0}, 2, first);
        MeshRenderer* later = Box("Later", {0.5f, 0, 0}, 2, second);
        const PixelBuffer px = Frame();
        const Vector2 at = Pixel(camera, {0, 0, -1});
        const Rgba8 p = px.At(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_EQ(p.r > 100, second == red);
        EXPECT_EQ(p.b > 100, second == blue);
        earlier->gameObject().SetActive(false);
        later->gameObject().SetActive(false);
    }
}

// Parts of several colours appended into one mesh draw as the parts do, each renderer
// of its own; the renderer's colour tints every part.
TEST_F(SdlRendering, OneMeshOfColouredPartsDrawsAsItsPartsInSeparateRenderers) {
    auto part = [](Vector3 centre, Color color) {
        auto m = Mesh::Box();
        for (Vector3& v : m->vertices) {
            v = v * 1.5f + centre;
        }
        m->color = color;
        return m;
    };
    const auto left = part({-1.2f, 0, 0}, Color::red());
    const auto right = part({1.2f, 0.4f, -1}, Color::FromBytes(40, 200, 90));
    const Color tint = Color::FromBytes(255, 255, 128);
    GameObject* apart = GameObject::Create("Apart");
    apart->AddComponent<MeshRenderer>(left, tint);
    apart->AddComponent<MeshRenderer>(right, tint);
    const PixelBuffer separate = Frame();
    apart->SetActive(false);

    auto whole = std::make_shared<Mesh>();
    whole->Append(*left);
    whole->Append(*right);
    ASSERT_EQ(whole->triangleColors.size(), whole->triangles.size() / 3);
    GameObject::Create("Whole")->AddComponent<MeshRenderer>(whole, tint);
    const PixelBuffer merged = Frame();
    EXPECT_TRUE(merged.rgba == separate.rgba) << "the merged mesh draws other pixels";
    const Vector2 at = Pixel(camera, {-1.2f, 0, -0.75f});
    const Rgba8 p = merged.At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(p.r, 100);
    EXPECT_EQ(p.g, 0);
}

// Frames after frames with most of the scene standing still: what moves shows where it
// is now and nowhere it was, behind what stands in front of it, and what stands still
// keeps showing, also once something in front of it has gone.
TEST_P(SdlPicture, WhatMovesBehindWhatStandsStillIsDrawnWhereItIsNow) {
    // A still floor of many triangles, so that the still part is kept as a picture.
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -3, 10});
    floor->transform().SetLocalScale({30, 1, 30});
    floor->AddComponent<MeshRenderer>(Mesh::Box(), Color::FromBytes(200, 190, 170));
    MeshRenderer* near = Box("Near", {0, 0, -2}, 1.5f, Color::blue());
    MeshRenderer* far = Box("Far", {-3, 0, 4}, 2, Color::red());
    // One drawing a frame, as the frame loop draws.
    auto draw = [&] {
        backend->DrawFrame();
        return backend->ReadPixels();
    };
    draw();
    draw();
    auto at = [&](const PixelBuffer& px, Vector3 world) {
        const Vector2 p = Pixel(camera, world);
        return px.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    auto red = [](Rgba8 p) { return p.r > 100 && p.g < 50 && p.b < 50; };
    for (int step = 0; step <= 6; ++step) {
        SCOPED_TRACE(step);
        const Vector3 where{-3.0f + static_cast<float>(step), 0, 4};
        far->transform().SetPosition(where);
        const PixelBuffer px = draw();
        EXPECT_GT(at(px, {0, 0, -2.75f}).b, 100) << "the near box stays in front";
        EXPECT_EQ(at(px, {0, 0, -2.75f}).r, 0);
        // Clear of the near box, the far one shows where it is and not where it was.
        if (step <= 1 || step >= 5) {
            EXPECT_TRUE(red(at(px, where - Vector3{0, 0, 1})));
        }
        if (step > 0 && (step <= 2 || step >= 6)) {
            EXPECT_FALSE(red(at(px, where - Vector3{1.6f, 0, 1})));
        }
    }
    near->gameObject().SetActive(false);
    draw();
    far->transform().SetPosition({0, 0, 4});
    EXPECT_TRUE(red(at(draw(), {0, 0, 3}))) << "the far box shows where the near one stood";
}

// The picture of what stands still, put back in later frames, is pixel for pixel the frame
// it was drawn in, with flat areas and smooth edges alike, and again once a still part has
// changed and the picture was mended there.
TEST_P(SdlPicture, TheKeptPictureComesBackAsItWasDrawn) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -3, 10});
    floor->transform().SetLocalScale({30, 1, 30});
    floor->AddComponent<MeshRenderer>(Mesh::Box(), Color::FromBytes(200, 190, 170));
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>(i % 8) - 3.5f, y = static_cast<float>(i / 8) - 2.0f;
        boxes.push_back(Box("Still", {x, y, 3}, 0.4f, Color::FromBytes(40 + 5 * i, 120, 200 - 4 * i)));
    }
    Sprite circle("Circle", SpriteShape::Circle, Color::white());
    Widget<Image>("Round", {40, 700, 180, 180})->SetSprite(&circle);
    auto draw = [&] {
        backend->DrawFrame();
        return backend->ReadPixels();
    };
    const PixelBuffer drawn = draw();
    EXPECT_TRUE(draw().rgba == drawn.rgba);
    EXPECT_TRUE(draw().rgba == drawn.rgba);
    boxes[10]->transform().SetPosition({0.2f, -0.5f, 3});
    draw();
    const PixelBuffer mended = draw();
    EXPECT_FALSE(mended.rgba == drawn.rgba);
    EXPECT_TRUE(draw().rgba == mended.rgba);
    EXPECT_TRUE(draw().rgba == mended.rgba);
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

// Only an opaque rectangle over every pixel hides the scene (which is then not drawn); any
// gap, see-through colour, rounded corner or turn lets it show where it should.
TEST_F(SdlRendering, OnlyAnOpaqueFullScreenRectangleHidesTheScene) {
    // Behind everything, over the whole view.
    Box("Red", {0, 0, 20}, 30, Color::red());
    Sprite rounded("Rounded", SpriteShape::RoundedRectangle);
    rounded.SetCornerRadius(40);
    struct Case {
        const char* what;
        Rect rect;
        float alpha;
        const Sprite* sprite;
        float turn;
        bool sceneAtACorner;
    };
    const Case cases[] = {
        {"opaque, the whole screen", {0, 0, 540, 960}, 1, nullptr, 0, false},
        {"opaque, beyond the screen", {-20, -20, 580, 1000}, 1, nullptr, 0, false},
        {"a pixel short", {1, 0, 539, 960}, 1, nullptr, 0, true},
        {"see-through", {0, 0, 540, 960}, 0.9f, nullptr, 0, true},
        {"rounded corners", {0, 0, 540, 960}, 1, &rounded, 0, true},
        {"turned", {-20, -20, 580, 1000}, 1, nullptr, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image* cover = Widget<Image>("Cover", c.rect);
        cover->SetColor({0, 0, 1, c.alpha});
        cover->SetSprite(c.sprite);
        cover->transform().SetLocalEulerAngles({0, 0, c.turn});
        const PixelBuffer px = Frame();
        bool shows = false;
        for (auto [x, y] : {std::pair{0, 0}, {539, 0}, {0, 959}, {539, 959}}) {
            shows = shows || px.At(x, y).r > 5;
        }
        EXPECT_EQ(shows, c.sceneAtACorner);
        cover->gameObject().SetActive(false);
    }
}

// Opaque bands across the screen's width hide the scene and what was drawn before them once
// together they reach every row, also when they meet inside a pixel; a row between them, a
// see-through band or one short of the width lets the scene show there. What is drawn
// between the bands still shows.
TEST_F(SdlRendering, OpaqueBandsThatTogetherCoverTheScreenHideTheScene) {
    Box("Red", {0, 0, 20}, 30, Color::red());
    struct Case {
        const char* what;
        // The lower band (from the bottom up to lowTop) and the upper one (from highBottom up).
        float lowTop, highBottom, highAlpha, highLeft;
        bool sceneShows;
    };
    const Case cases[] = {
        {"meeting at a pixel edge", 480, 480, 1, 0, false},
        {"meeting inside a pixel", 479.7f, 479.7f, 1, 0, false},
        {"overlapping", 600, 300, 1, 0, false},
        {"a row apart", 479.4f, 479.6f, 1, 0, true},
        {"the upper one see-through", 480, 480, 0.9f, 0, true},
        {"the upper one a pixel short", 480, 480, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image* under = Widget<Image>("Under", {100, 100, 40, 40});
        under->SetColor(Color::green());
        Image* low = Widget<Image>("Low", {0, 0, 540, c.lowTop});
        low->SetColor({0, 0, 1, 1});
        Image* between = Widget<Image>("Between", {300, 100, 40, 40});
        between->SetColor(Color::green());
        Image* high = Widget<Image>("High", {c.highLeft, c.highBottom, 540 - c.highLeft, 960 - c.highBottom});
        high->SetColor({0, 0, 1, c.highAlpha});
        const PixelBuffer px = Frame();
        const Rgba8 blue{0, 0, 255, 255}, green{0, 255, 0, 255};
        bool shows = false;
        for (int y = 0; y < px.height; ++y) {
            for (int x = 0; x < px.width; ++x) {
                shows = shows || (px.At(x, y) != blue && px.At(x, y) != green);
            }
        }
        EXPECT_EQ(shows, c.sceneShows);
        // The scene, not the background, in the row between.
        bool red = false;
        for (int y = 478; y <= 481; ++y) {
            red = red || (px.At(270, y).r > 100 && px.At(270, y).b < 50);
        }
        EXPECT_EQ(red, c.lowTop < c.highBottom);
        EXPECT_EQ(px.At(320, 120), green) << "drawn between the bands";
        if (!c.sceneShows) {
            EXPECT_EQ(px.At(120, 120), blue) << "drawn under the bands";
        }
        for (Image* image : {under, low, between, high}) {
            image->gameObject().SetActive(false);
        }
    }
}

// Images under a cached picture look as when drawn one by one, also with their object
// turned, and the picture follows a change of one of them.
TEST_F(SdlRendering, ACachedPictureLooksAsItsImagesAndFollowsTheirChanges) {
    Sprite circle("Circle", SpriteShape::Circle);
    struct Holder {
        GameObject* root;
        Image* bar;
    };
    auto make = [&](bool cached) {
        GameObject* root = PictureHolder(0, cached);
        auto part = [&](Vector2 size, float turn, Color color, const Sprite* sprite) {
            GameObject* go = GameObject::CreateUI("Part", &root->transform());
            go->rectTransform()->SetSizeDelta(size);
            go->transform().SetLocalEulerAngles({0, 0, turn});
            auto* image = go->AddComponent<Image>();
            image->SetColor(color);
            image->SetSprite(sprite);
            return image;
        };
        part({200, 200}, 0, {1, 0.9f, 0.4f, 0.5f}, &circle);
        part({30, 300}, 20, {1, 0.8f, 0.3f, 0.4f}, nullptr);
        Image* bar = part({30, 300}, -40, {0.2f, 0.6f, 1, 0.8f}, nullptr);
        root->SetActive(false);
        return Holder{root, bar};
    };
    const Holder direct = make(false), cached = make(true);
    auto frameOf = [&](const Holder& h) {
        h.root->SetActive(true);
        PixelBuffer px = Frame();
        h.root->SetActive(false);
        return px;
    };
    auto differing = [](const PixelBuffer& a, const PixelBuffer& b) {
        int n = 0;
        for (size_t i = 0; i < a.rgba.size(); i += 4) {
            for (size_t c = 0; c < 3; ++c) {
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 6) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    };
    // The shapes cover some 60 000 pixels; only their edges may come out a pixel apart.
    for (float turn : {0.0f, 33.0f, 160.0f}) {
        SCOPED_TRACE(turn);
        direct.root->transform().SetLocalEulerAngles({0, 0, turn});
        cached.root->transform().SetLocalEulerAngles({0, 0, turn});
        const PixelBuffer one = frameOf(direct);
        EXPECT_FALSE(IsBackground(one.At(270, 480)));
        EXPECT_LT(differing(one, frameOf(cached)), 2500);
    }
    cached.bar->SetColor({0, 1, 0, 1});
    const PixelBuffer changed = frameOf(cached);
    // 120 along the bar from the middle.
    const Vector3 along = cached.bar->rectTransform()->localToWorldMatrix().MultiplyPoint3x4({0, 120, 0});
    const Rgba8 p = changed.At(static_cast<int>(along.x), static_cast<int>(along.y));
    EXPECT_GT(p.g, 200);
    EXPECT_LT(p.r, 40);
    // Made while turned, then shown unturned: it comes back byte for byte as when it is made
    // unturned.
    cached.root->transform().SetLocalEulerAngles({0, 0, 0});
    const PixelBuffer back = frameOf(cached);
    cached.bar->SetColor({0, 1, 0, 0.9f});
    frameOf(cached);
    cached.bar->SetColor({0, 1, 0, 1});
    EXPECT_TRUE(back.rgba == frameOf(cached).rgba);
}

// A see-through rectangle over the whole screen, drawn first, is drawn through the scene's
// colours instead of over them: the frame must come out pixel for pixel as when it is blended
// over the scene (here it is, behind a first graphic that shows nothing).
TEST_F(SdlRendering, SeeThroughFullScreenRectangleLooksAsBlendedOverTheScene) {
    Box("Red", {-2, 1, 0}, 3, Color::red());
    Box("Teal", {2, -2, 2}, 4, Color(0.1f, 0.7f, 0.6f));
    Image* first = Widget<Image>("Nothing", {0, 0, 10, 10});
    first->SetColor(Color::clear());
    Image* veil = Widget<Image>("Veil", {-5, -5, 560, 980});
    Box("Small", {0, 3, -1}, 1, Color::white());
    for (Color c : {Color(0, 0, 0, 0.62f), Color(0.11f, 0.25f, 0.39f, 0.3f), Color(1, 1, 1, 0.97f)}) {
        SCOPED_TRACE(c.a);
        veil->SetColor(c);
        first->gameObject().SetActive(true);
        const PixelBuffer blended = Frame();
        first->gameObject().SetActive(false);
        const PixelBuffer folded = Frame();
        // Again, drawn over the picture of the frame before.
        const PixelBuffer kept = Frame();
        EXPECT_TRUE(folded.rgba == blended.rgba);
        EXPECT_TRUE(kept.rgba == blended.rgba);
        EXPECT_NE(blended.At(0, 0), (Rgba8{49, 77, 121, 255})) << "the veil shows";
    }
}

namespace {

// Draws frames as the backend does, into a surface of its own: with the kept picture, or
// all of it every time.
struct Painter {
    Painter(int w, int h) : width(w), height(h) {}
    int width, height;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SdlMeshPainter meshes;
    std::unique_ptr<SdlCanvasPainter> canvas = std::make_unique<SdlCanvasPainter>(renderer);
    SdlFramePicture picture;
    ~Painter() {
        picture.Release();
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // As the backend draws a frame: with the kept picture, or all of it.
    size_t Draw(Application& app, bool kept) {
        SDL_Color background{49, 77, 121, 255};
        if (canvas->Prepare(app, width, height)) {
            meshes.Skip();
        } else {
            const SDL_Color* veil = canvas->veil();
            meshes.Build(app, width, height, veil);
            if (veil) {
                background = SdlMeshPainter::Veiled(background, *veil);
            }
        }
        size_t first = 0;
        if (kept) {
            first = picture.Draw(renderer, meshes, *canvas, width, height, background);
        } else {
            SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
            SDL_RenderClear(renderer);
            meshes.Draw(renderer, 0, meshes.Count());
        }
        canvas->Draw(first, canvas->Count());
        canvas->EndFrame();
        SDL_RenderFlush(renderer);
        return first;
    }
};

} // namespace

// A turned picture of more colours than its indices can tell apart is drawn by the renderer
// from a whole texture: it looks as its images drawn one by one, turned with it.
TEST_F(SdlRendering, ATurnedPictureOfMoreThan256ColoursLooksAsItsImages) {
    auto make = [&](bool cached) {
        GameObject* root = PictureHolder(25, cached);
        for (int i = 0; i < 300; ++i) {
            GameObject* go = GameObject::CreateUI("Tile", &root->transform());
            go->rectTransform()->SetSizeDelta({9, 9});
            go->rectTransform()->SetAnchoredPosition(
                {static_cast<float>(i % 20) * 10.0f - 95.0f, static_cast<float>(i / 20) * 10.0f - 70.0f});
            go->AddComponent<Image>()->SetColor(Color::FromBytes(i % 256, 60 + i / 256 * 100, 128));
        }
        root->SetActive(false);
        return root;
    };
    GameObject* direct = make(false);
    GameObject* cached = make(true);
    Painter painter(540, 960);
    ASSERT_TRUE(painter.renderer);
    auto frameOf = [&](GameObject* root) {
        root->SetActive(true);
        Step();
        painter.Draw(*app, false);
        root->SetActive(false);
        const auto* pixels = static_cast<const uint32_t*>(painter.surface->pixels);
        return std::vector<uint32_t>(pixels, pixels + static_cast<size_t>(painter.surface->pitch / 4) * 960);
    };
    const std::vector<uint32_t> one = frameOf(direct), picture = frameOf(cached);
    EXPECT_TRUE(painter.canvas->ColoursOf(cached->transform()).palette.empty()) << "kept as indices";
    // The tiles cover some 24 000 pixels; only their edges (some 10 000) may come out a pixel
    // apart.
    int differing = 0;
    for (size_t i = 0; i < one.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>((one[i] >> shift) & 255) -
                         static_cast<int>((picture[i] >> shift) & 255)) > 6) {
                ++differing;
                break;
            }
        }
    }
    const auto shown =
        std::count_if(one.begin(), one.end(), [](uint32_t p) { return (p & 0xffffffu) != 0x314d79u; });
    EXPECT_GT(shown, 20000);
    EXPECT_LT(differing, 8000);
}

// A cached picture made while the screen is drawn only inside an area (a part drawn again)
// holds all of its images, not only what falls in that area: shown whole later, it looks as
// one made with nothing cut.
TEST_F(SdlRendering, ACachedPictureMadeWhileClippedIsWhole) {
    Sprite circle("Circle", SpriteShape::Circle);
    GameObject* root = PictureHolder(30, true);
    for (float turn : {0.0f, 50.0f}) {
        GameObject* go = GameObject::CreateUI("Part", &root->transform());
        go->rectTransform()->SetSizeDelta(turn == 0.0f ? Vector2{200, 200} : Vector2{30, 300});
        go->transform().SetLocalEulerAngles({0, 0, turn});
        auto* image = go->AddComponent<Image>();
        image->SetColor({1, 0.8f, 0.3f, 0.6f});
        image->SetSprite(turn == 0.0f ? &circle : nullptr);
    }
    Step();
    auto frame = [&](Painter& painter, const SDL_Rect* area) {
        painter.canvas->Prepare(*app, 540, 960);
        SDL_SetRenderDrawColor(painter.renderer, 49, 77, 121, 255);
        SDL_RenderClear(painter.renderer);
        painter.canvas->Clip(area);
        painter.canvas->Draw(0, painter.canvas->Count());
        painter.canvas->Clip(nullptr);
        painter.canvas->EndFrame();
        SDL_RenderFlush(painter.renderer);
        const auto* pixels = static_cast<const uint8_t*>(painter.surface->pixels);
        return std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(painter.surface->pitch) * 960);
    };
    Painter whole(540, 960), cut(540, 960);
    ASSERT_TRUE(whole.renderer && cut.renderer);
    const SDL_Rect area{250, 470, 40, 20};
    frame(cut, &area);
    EXPECT_TRUE(frame(cut, nullptr) == frame(whole, nullptr));
}

// A group of the still scene moves for a frame and stands still again: the kept picture is
// mended where it moved (or made again when that is most of the screen), and every frame
// comes out as the frame drawn in full.
TEST_P(SdlPicture, AStillGroupThatMovesOnceLooksAsDrawnInFull) {
    const auto [name, width, height] = GetParam();
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 128; ++i) {
        const float x = static_cast<float>(i % 8) - 3.5f, y = static_cast<float>(i / 8) * 0.6f - 4.5f;
        boxes.push_back(Box("Still", {x, y, 3}, 0.4f, Color::FromBytes(40 + i, 120, 220 - i)));
    }
    struct Move {
        const char* what;
        int first, count;
        Vector3 by;
    };
    // One box a little; half of them over more than a third of the screen (when they stand
    // still again, many more triangles do than the picture holds); all of them over most of it.
    const Move moves[] = {{"one box", 10, 1, {0.2f, -0.3f, 0}},
                          {"half", 0, 64, {0.3f, 1.5f, 0}},
                          {"all", 0, 128, {0, -3, 0}},
                          {"half back", 0, 64, {-0.3f, 1.5f, 0}}};
    Painter full(width, height);
    ASSERT_TRUE(full.renderer);
    std::vector<Uint8> expected(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    auto same = [&] {
        Step();
        backend->DrawFrame();
        full.Draw(*app, false);
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, full.surface->pixels, full.surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, expected.data(), width * 4);
        return backend->ReadPixels().rgba == expected;
    };
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(same());
    }
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        for (int i = move.first; i < move.first + move.count; ++i) {
            Transform& t = boxes[static_cast<size_t>(i)]->transform();
            t.SetPosition(t.position() + move.by);
        }
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_TRUE(same());
        }
    }
}

// Graphics stay in the kept frame picture while the scene moves under and beside them (drawn
// again only where it moves), leave it when they change and go back when they stand still
// again: every frame must come out byte for byte as the frame drawn in full.
TEST_P(SdlPicture, KeptGraphicsOverAMovingSceneLookAsDrawnInFull) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -3, 10});
    floor->transform().SetLocalScale({30, 1, 30});
    floor->AddComponent<MeshRenderer>(Mesh::Box(), Color::FromBytes(200, 190, 170));
    MeshRenderer* runner = Box("Runner", {-4, 0, 2}, 1.2f, Color::red());
    Sprite rounded("Rounded", SpriteShape::RoundedRectangle, Color::white());
    rounded.SetCornerRadius(24);
    rounded.SetOutlineWidth(3);
    rounded.SetOutlineColor(Color(0.3f, 0.3f, 0.3f, 1));
    Widget<Image>("Plate", {10, 860, 220, 80})->SetColor(Color(0.1f, 0.1f, 0.15f, 1));
    Image* card = Widget<Image>("Card", {90, 280, 360, 400});
    card->SetSprite(&rounded);
    card->SetColor(Color(0.1f, 0.12f, 0.2f, 0.75f));
    Text* label = Widget<Text>("Label", {100, 620, 340, 60});
    label->SetText("Standing still");
    label->SetFontSize(34);
    Image* turned = Widget<Image>("Turned", {200, 300, 140, 40});
    turned->transform().SetLocalEulerAngles({0, 0, 25});
    turned->SetColor(Color(1, 0.8f, 0.2f, 0.6f));
    Text* counter = Widget<Text>("Counter", {20, 870, 200, 60});
    counter->SetFontSize(30);
    Image* pulse = Widget<Image>("Pulse", {400, 40, 100, 100});

    Painter full(540, 960), kept(540, 960);
    ASSERT_TRUE(full.renderer && kept.renderer);
    bool heldWhileMoving = false;
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        const bool moving = frame < 30 || frame >= 50;
        if (moving) {
            runner->transform().SetPosition({-4.0f + 0.1f * static_cast<float>(frame % 80), 0, 2});
        }
        counter->SetText("Coins " + std::to_string(frame / 7));
        card->SetColor(Color(0.1f, 0.12f, 0.2f, frame < 70 ? 0.75f : 0.7f));
        pulse->SetColor(Color(0.2f, 0.9f, 0.4f, 0.3f + 0.01f * static_cast<float>(frame % 20)));
        Step();
        full.Draw(*app, false);
        const size_t held = kept.Draw(*app, true);
        heldWhileMoving = heldWhileMoving || (moving && held >= 3);
        ASSERT_EQ(full.surface->pitch, kept.surface->pitch);
        const size_t bytes = static_cast<size_t>(full.surface->pitch) * 960;
        EXPECT_EQ(std::memcmp(full.surface->pixels, kept.surface->pixels, bytes), 0);
    }
    EXPECT_TRUE(heldWhileMoving) << "the picture held the card while the runner moved";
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
