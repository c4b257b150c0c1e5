/*
 * Checks how canvases scale to the window and which presses the UI takes for itself. UiScaling
 * swaps in a backend whose size a test can change; after a Step the canvas has the new size, and
 * rectangles are compared in screen pixels and in reference pixels. The reference layout is 1080 x
 * 1920, so a 540 x 960 window gives a scale of 0.5. UiInputRule uses two unscaled canvases, one
 * above the other, and asks UISystem what lies at a point, which button would get it and whether
 * the world is blocked.
 */
#include "HeadlessFixture.h"
#include "ResizableBackend.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HoleCover.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/WorldInputBlocker.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

using testing_support::ExpectRect;
using testing_support::ResizableBackend;

// Scaled layouts are checked to a hundredth of a pixel.
constexpr float Px = 1e-2f;

// Holds one canvas with a scaler; the backend is a member so that it stays alive while the test
// steps the app.
class UiScaling : public testing_support::HeadlessFixture {
  protected:
    UiScaling() {
        // Done before the canvas is made, so that the canvas belongs to a screen the test
        // controls.
        app->SetBackend(&resizable);
        GameObject* go = GameObject::CreateUI("Canvas");
        canvas = go->AddComponent<Canvas>();
        scaler = go->AddComponent<CanvasScaler>();
    }
    // A child anchored at the top centre, 500 x 140 reference pixels, 100 below the top.
    GameObject* TopBadge() {
        GameObject* go = GameObject::CreateUI("Badge", &canvas->transform());
        RectTransform* rt = go->rectTransform();
        // Anchor and pivot are both the middle of the top edge, so the position runs from the
        // parent's top edge to the badge's own, and a negative y goes down.
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({500, 140});
        rt->SetAnchoredPosition({0, -100});
        return go;
    }

    ResizableBackend resizable;
    Canvas* canvas;
    CanvasScaler* scaler;
};

} // namespace

TEST_F(UiScaling, ReferencePixelsMatchTheWidthOnEveryScreen) {
    struct Row {
        Vector2 screen;
        float scale;
    };
    // Width alone sets the scale here. The 720 x 1600 screen gets 2/3 although its shape differs,
    // which makes the canvas 1080 x 2400 in reference pixels.
    const std::vector<Row> rows = {{{1080, 1920}, 1.0f},
                                   {{540, 960}, 0.5f},
                                   {{720, 1600}, 720.0f / 1080.0f},
                                   {{1440, 2560}, 1440.0f / 1080.0f}};
    GameObject* badge = TopBadge();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.screen.x) + " x " + std::to_string(row.screen.y));
        // The new size shows in the layout after the Step that follows.
        resizable.size = row.screen;
        Step();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), row.scale);
        ExpectRect(canvas->rectTransform().WorldRect(), {0, 0, row.screen.x, row.screen.y}, Px);
        // The local rectangle is in reference pixels with the pivot at its centre: at 540 x 960 it
        // starts at (-540, -960) and measures 1080 x 1920.
        ExpectRect(canvas->rectTransform().rect(),
                   {-row.screen.x / row.scale / 2, -row.screen.y / row.scale / 2, row.screen.x / row.scale,
                    row.screen.y / row.scale},
                   Px);
        // The same reference layout, scaled: centred, 100 below the top, 500 x 140.
        float s = row.scale;
        // 240 is the offset of 100 plus the height of 140. At scale 0.5 on 540 x 960 the badge is
        // at (145, 840) and measures 250 x 70.
        ExpectRect(badge->rectTransform()->WorldRect(),
                   {row.screen.x / 2 - 250 * s, row.screen.y - 240 * s, 500 * s, 140 * s}, Px);
    }
}

// The fitting mode: the whole 1080 x 1920 layout is on screen at every window shape, a
// widget anchored at a corner keeps to the window's corner, and the centre stays centred.
TEST_F(UiScaling, ExpandFitsTheWholeReferenceLayoutOnEveryShape) {
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    struct Row {
        Vector2 screen;
        float scale;
    };
    // The smaller of width / 1080 and height / 1920 wins. At 540 x 1170 that is the width (0.5
    // against 0.61), at 768 x 1024 the height (0.53 against 0.71).
    const std::vector<Row> rows = {{{540, 960}, 0.5f},
                                   {{540, 1170}, 0.5f},
                                   {{768, 1024}, 1024.0f / 1920.0f},
                                   {{1280, 720}, 720.0f / 1920.0f}};
    GameObject* badge = TopBadge();
    GameObject* corner = GameObject::CreateUI("Corner", &canvas->transform());
    corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->rectTransform()->SetPivot({1, 1});
    corner->rectTransform()->SetSizeDelta({200, 100});
    corner->rectTransform()->SetAnchoredPosition({-30, -30});
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.screen.x) + " x " + std::to_string(row.screen.y));
        resizable.size = row.screen;
        Step();
        const float s = row.scale;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
        // The scaled layout may not exceed the window in either direction; the small margin allows
        // for float rounding.
        EXPECT_LE(1080 * s, row.screen.x + 1e-3f);
        EXPECT_LE(1920 * s, row.screen.y + 1e-3f);
        ExpectRect(canvas->rectTransform().WorldRect(), {0, 0, row.screen.x, row.screen.y});
        ExpectRect(badge->rectTransform()->WorldRect(),
                   {row.screen.x / 2 - 250 * s, row.screen.y - 240 * s, 500 * s, 140 * s});
        // 230 is the margin of 30 plus the width of 200, and 130 is 30 plus the height of 100. At
        // 1280 x 720 the corner widget starts at (1193.75, 671.25).
        ExpectRect(corner->rectTransform()->WorldRect(),
                   {row.screen.x - 230 * s, row.screen.y - 130 * s, 200 * s, 100 * s});
    }
}

TEST_F(UiScaling, WorldCoordinatesUnderAScaledCanvasStayScreenPixels) {
    GameObject* hand = GameObject::CreateUI("Hand", &canvas->transform());
    // The scale has to be worked out before a world position is set, because the anchored position
    // is derived from it.
    Step();
    // All numbers below rest on this scale, so the test stops if it differs.
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    hand->transform().SetPosition({200, 300, 0});
    EXPECT_NEAR(hand->transform().position().x, 200, 1e-3f);
    EXPECT_NEAR(hand->transform().position().y, 300, 1e-3f);
    // Anchored at the centre (270, 480): 70 and 180 screen pixels off, in reference pixels.
    EXPECT_NEAR(hand->rectTransform()->anchoredPosition().x, -140, 1e-3f);
    EXPECT_NEAR(hand->rectTransform()->anchoredPosition().y, -360, 1e-3f);

    // A button laid out in reference pixels takes presses where it is drawn.
    GameObject* go = TopBadge();
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    // The badge's top edge is 100 * 0.5 = 50 below the screen's, and half its height is 140 * 0.5
    // / 2 = 35, so this is its centre. Unscaled, the badge would end at y = 860 and miss a press
    // at 875.
    UISystem::Get().PointerDown({270, 960 - 50 - 35});
    UISystem::Get().PointerUp({270, 960 - 50 - 35});
    UISystem::Get().PointerDown({270, 960 - 40});
    UISystem::Get().PointerUp({270, 960 - 40});
    EXPECT_EQ(clicks, 1) << "the second press lies above the badge (50 screen pixels below the top)";

    // Without the scaler one unit is one pixel again, at once and without a frame, and the canvas
    // still covers the screen.
    scaler->SetEnabled(false);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    ExpectRect(canvas->rectTransform().WorldRect(), {0, 0, 540, 960}, Px);
}

namespace {

// Two canvases, with the one named canvas sorted above low. Tests put buttons on low and cover
// them from above.
class UiInputRule : public testing_support::HeadlessFixture {
  protected:
    UiInputRule() {
        canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
        canvas->SetSortingOrder(10);
        low = GameObject::CreateUI("Low")->AddComponent<Canvas>();
    }
    // Places a plain object at a rectangle measured from the parent's bottom left corner; it has
    // no graphic until a test adds one.
    GameObject* Widget(const std::string& name, Transform& parent, Rect r) {
        GameObject* go = GameObject::CreateUI(name, &parent);
        RectTransform* rt = go->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.width, r.height});
        rt->SetAnchoredPosition({r.x, r.y});
        return go;
    }
    Button* MakeButton(const std::string& name, Transform& parent, Rect r) {
        GameObject* go = Widget(name, parent, r);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        // Records into the fixture, so the order and number of clicks can be compared as one list.
        b->onClick.Add([this, name] { clicks.push_back(name); });
        return b;
    }
    void Click(Vector2 p) {
        UISystem::Get().PointerDown(p);
        UISystem::Get().PointerUp(p);
    }

    Canvas* canvas;
    Canvas* low;
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(UiInputRule, OnlyButtonsAndMarkedGraphicsAreHitTargets) {
    Button* button = MakeButton("Button", low->transform(), {100, 100, 200, 200});
    // A child of the button, along the lowest 50 pixels: on screen it covers (100, 100) to (300,
    // 150).
    GameObject* label = Widget("Label", button->transform(), {0, 0, 200, 50});
    label->AddComponent<Text>()->SetText("Go");
    Image* picture = Widget("Picture", canvas->transform(), {150, 150, 50, 50})->AddComponent<Image>();

    EXPECT_FALSE(picture->raycastTarget()) << "a picture that is no button is no target by default";
    EXPECT_TRUE(label->GetComponent<Text>()->raycastTarget()) << "a label belongs to its button";
    EXPECT_EQ(UISystem::Get().ButtonAt({160, 160}), button) << "the picture above does not hide it";
    // The label is hit first, being drawn above the button's image; the click below still reaches
    // the button, because the label is its child.
    EXPECT_EQ(UISystem::Get().Raycast({110, 110}), label->GetComponent<Text>());
    Click({110, 110});
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});

    picture->SetRaycastTarget(true);
    EXPECT_EQ(UISystem::Get().Raycast({160, 160}), picture);
    // The picture is now the topmost hit and has no button above it in the tree, so the search
    // ends there instead of going on to the canvas below.
    EXPECT_EQ(UISystem::Get().ButtonAt({160, 160}), nullptr) << "a marked picture hides the button";
    // (250, 250) lies on the button but outside both label and picture, so the button's own image
    // was the one thing to hit there.
    button->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(UISystem::Get().ButtonAt({250, 250}), nullptr) << "unmarked explicitly";
}

TEST_F(UiInputRule, TheWorldGetsEveryPressButThoseTheUiTakes) {
    MakeButton("Button", low->transform(), {100, 100, 200, 200});
    Image* backdrop = Widget("Backdrop", canvas->transform(), {0, 0, 540, 400})->AddComponent<Image>();
    backdrop->SetRaycastTarget(true);
    // A small widget in the corner. The rows press far away from it, which shows that blocking
    // doesn't depend on its rectangle.
    GameObject* blocker = Widget("Blocker", canvas->transform(), {0, 0, 10, 10});
    blocker->AddComponent<WorldInputBlocker>();
    blocker->SetActive(false);

    struct Row {
        const char* name;
        Vector2 point;
        bool backdropActive;
        bool blockerActive;
        bool takes;
    };
    // A target that is no button hides the button from the press but doesn't claim it, so the
    // world still gets it. An active blocker claims the press wherever it lands.
    const std::vector<Row> rows = {
        {"on a button", {150, 150}, false, false, true},
        {"on nothing", {500, 900}, false, false, false},
        {"on a target that is no button, over the button", {150, 150}, true, false, false},
        {"blocker up, on nothing", {500, 900}, false, true, true},
        {"blocker up, on a target", {150, 150}, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both flags are set in every row, so the rows don't depend on their order.
        backdrop->gameObject().SetActive(row.backdropActive);
        blocker->SetActive(row.blockerActive);
        EXPECT_EQ(UISystem::Get().WorldBlocked(), row.blockerActive);
        EXPECT_EQ(UISystem::Get().TakesPress(row.point), row.takes);
    }
    // The object is active here, so the disabled component is what lifts the block.
    blocker->SetActive(true);
    blocker->GetComponent<WorldInputBlocker>()->SetEnabled(false);
    EXPECT_FALSE(UISystem::Get().WorldBlocked()) << "a disabled blocker blocks nothing";
}

TEST_F(UiInputRule, HoleCoverHidesEverythingButItsHole) {
    // Fills the screen below the cover, so that a press going through the hole has a button to
    // reach.
    MakeButton("Under", low->transform(), {0, 0, 540, 960});
    GameObject* hand = Widget("Hand", canvas->transform(), {170, 380, 200, 200});
    // The cover's rectangle is the hole; it sits on the hand and is scaled with it.
    GameObject* mask = GameObject::CreateUI("Mask", &hand->transform());
    mask->rectTransform()->SetSizeDelta({100, 100});
    auto* cover = mask->AddComponent<HoleCover>();
    cover->SetRaycastTarget(true);
    cover->SetColor({0, 0, 0, 0.7f});
    // Scaling 100 x 100 by 2 about the hand's centre gives 200 x 200, exactly the hand's
    // rectangle.
    mask->transform().SetLocalScale({2, 2, 1});

    ExpectRect(cover->CoverRect(), {0, 0, 540, 960}, Px);
    ExpectRect(cover->HoleRect(), {170, 380, 200, 200}, Px);
    struct Row {
        Vector2 point;
        bool inHole;
    };
    // The circle has its centre at (270, 480) and a radius of 100. (365, 480) is 95 away and
    // inside; (270, 590) is 110 away and outside. (175, 385) is 95 off on both axes, about 134
    // away, so it is outside the circle though within the rectangle.
    const std::vector<Row> circle = {
        {{270, 480}, true}, {{365, 480}, true}, {{175, 385}, false}, {{20, 20}, false}, {{270, 590}, false}};
    for (const Row& row : circle) {
        SCOPED_TRACE(std::to_string(row.point.x) + ", " + std::to_string(row.point.y));
        EXPECT_EQ(cover->InHole(row.point), row.inHole);
        // The cover must be hit exactly where there is no hole, and the button below must be
        // reached exactly where there is one.
        EXPECT_EQ(UISystem::Get().Raycast(row.point) == cover, !row.inHole);
        EXPECT_EQ(UISystem::Get().ButtonAt(row.point) != nullptr, row.inHole);
    }
    cover->SetShape(HoleShape::Rectangle);
    EXPECT_TRUE(cover->InHole({175, 385})) << "the corner of the rectangle";

    // Only the parent moves; the hole is read again without a frame and must already be in the new
    // place.
    hand->rectTransform()->SetAnchoredPosition({0, 0});
    ExpectRect(cover->HoleRect(), {0, 0, 200, 200}, Px);
    EXPECT_TRUE(cover->InHole({50, 50})) << "the hole follows the hand";
}
