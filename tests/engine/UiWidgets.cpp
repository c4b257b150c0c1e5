/*
 * Checks canvas size, inherited transparency and vertical layout on small trees of UI objects. The
 * fixture supplies one canvas, and Child hangs sized objects under it or under one another. Group
 * alpha is read back directly after a change, whereas layouts and screen size are checked after a
 * Step. Expected rectangles are in screen pixels with y growing upwards, so a column that runs
 * from top to bottom has falling y values.
 */
#include "HeadlessFixture.h"
#include "ResizableBackend.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

using testing_support::ExpectRect;
using testing_support::ResizableBackend;

class UiWidgets : public testing_support::HeadlessFixture {
  protected:
    UiWidgets() { canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>(); }

    // Sets the size and nothing else; tests that depend on anchors, pivot or position set those
    // themselves.
    GameObject* Child(const char* name, Transform& parent, Vector2 size) {
        GameObject* go = GameObject::CreateUI(name, &parent);
        go->rectTransform()->SetSizeDelta(size);
        return go;
    }

    Canvas* canvas;
};

} // namespace

TEST_F(UiWidgets, CanvasCoversTheScreenAndFollowsItsSize) {
    ResizableBackend resizable;
    // The canvas already exists by now, so it has to pick up the new backend's size while running.
    app->SetBackend(&resizable);
    GameObject* panel = GameObject::CreateUI("Panel", &canvas->transform());
    panel->rectTransform()->SetAnchors({0, 0}, {1, 0.5f});
    // With no size beyond the anchors, the panel is exactly their box: the full width and the
    // lower half of the canvas, 540 x 480 and later 1080 x 960.
    panel->rectTransform()->SetSizeDelta({0, 0});
    Step();
    ExpectRect(canvas->rectTransform().WorldRect(), {0, 0, 540, 960});
    ExpectRect(panel->rectTransform()->WorldRect(), {0, 0, 540, 480});

    resizable.size = {1080, 1920};
    Step();
    ExpectRect(canvas->rectTransform().WorldRect(), {0, 0, 1080, 1920});
    ExpectRect(panel->rectTransform()->WorldRect(), {0, 0, 1080, 960});
}

TEST_F(UiWidgets, CanvasGroupAlphaMultipliesDownTheTree) {
    GameObject* outer = Child("Outer", canvas->transform(), {100, 100});
    GameObject* inner = Child("Inner", outer->transform(), {100, 100});
    GameObject* leaf = Child("Leaf", inner->transform(), {100, 100});
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    auto* image = leaf->AddComponent<Image>();
    auto* text = leaf->AddComponent<Text>();
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.4f);
    image->SetColor({1, 0, 0, 0.8f});
    // No frame runs before this: the product of all groups above and the image's own alpha, 0.16,
    // follows the setters directly.
    EXPECT_NEAR(image->DisplayColor().a, 0.5f * 0.4f * 0.8f, 1e-6f);
    EXPECT_EQ(image->GetAlpha(), 0.8f) << "the image's own alpha is unchanged";

    text->SetText("a<color=#00FF0080>b</color>");
    text->SetColor({0, 0, 0, 0.5f});
    const auto& runs = text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(text->RunColor(runs[0]).a, 0.5f * 0.4f * 0.5f, 1e-6f);
    // A colour tag replaces the text's colour but not its transparency: the tag's alpha, hex 80 or
    // 128 of 255, is multiplied by the text's own 0.5 and by both groups.
    EXPECT_NEAR(text->RunColor(runs[1]).a, 0.5f * 0.4f * 0.5f * (128.0f / 255.0f), 1e-6f);
    // The text itself is black, so full green can come from the tag alone.
    EXPECT_EQ(text->RunColor(runs[1]).g, 1.0f);

    innerGroup->SetEnabled(false);
    EXPECT_NEAR(image->DisplayColor().a, 0.5f * 0.8f, 1e-6f) << "a disabled group has no effect";
    outerGroup->SetAlpha(0.0f);
    EXPECT_EQ(image->DisplayColor().a, 0.0f);
}

TEST_F(UiWidgets, VerticalLayoutPlacesActiveChildrenTopToBottomInSiblingOrder) {
    GameObject* list = Child("List", canvas->transform(), {300, 500});
    list->rectTransform()->SetAnchors({0, 0}, {0, 0});
    list->rectTransform()->SetPivot({0, 0});
    list->rectTransform()->SetAnchoredPosition({20, 40});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the list spans x 20 to 320 and y 40 to 540, and these margins
    // leave the inner box given below.
    layout->SetPadding({5, 7, 10, 3});
    layout->SetSpacing(4);
    GameObject* a = Child("A", list->transform(), {100, 50});
    GameObject* hidden = Child("Hidden", list->transform(), {100, 60});
    GameObject* b = Child("B", list->transform(), {80, 70});
    // An uneven pivot, to show that the column places rectangles and is not shifted by where a
    // child's pivot lies.
    b->rectTransform()->SetPivot({1, 0});
    GameObject* c = Child("C", list->transform(), {120, 30});
    // Sits between A and B, and must take neither height nor a gap.
    hidden->SetActive(false);
    // Moves C in front of A although it was made last, so the order must come from the siblings.
    c->transform().SetSiblingIndex(0);

    struct Case {
        TextAnchor alignment;
        std::vector<Rect> expected; // C, A, B in screen pixels
    };
    // Inner box: x 25..313, y 43..530 (middle 286.5); column height 30 + 50 + 70 + 2 * 4 = 158.
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, {{25, 500, 120, 30}, {25, 446, 100, 50}, {25, 372, 80, 70}}},
        {TextAnchor::MiddleCenter, {{109, 335.5f, 120, 30}, {119, 281.5f, 100, 50}, {129, 207.5f, 80, 70}}},
        {TextAnchor::LowerRight, {{193, 171, 120, 30}, {213, 117, 100, 50}, {233, 43, 80, 70}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.alignment));
        layout->SetChildAlignment(k.alignment);
        Step();
        // Upper left, from the top at 530: C starts at 530 - 30 = 500, A at 500 - 4 - 50 = 446 and
        // B at 446 - 4 - 70 = 372. In the middle the column's top is 286.5 + 79 = 365.5, so C
        // starts at 335.5.
        ExpectRect(c->rectTransform()->WorldRect(), k.expected[0]);
        ExpectRect(a->rectTransform()->WorldRect(), k.expected[1]);
        ExpectRect(b->rectTransform()->WorldRect(), k.expected[2]);
    }
}

TEST_F(UiWidgets, SettledFittingColumnsFollowEachLaterChange) {
    GameObject* outer = Child("Outer", canvas->transform(), {200, 0});
    outer->rectTransform()->SetAnchors({0, 1}, {0, 1});
    // The pivot on the top edge makes the column grow downwards when its height changes, so its
    // top stays where it is.
    outer->rectTransform()->SetPivot({0, 1});
    outer->rectTransform()->SetAnchoredPosition({10, -10});
    auto* outerLayout = outer->AddComponent<VerticalLayoutGroup>();
    outerLayout->SetPadding({0, 0, 10, 5});
    outerLayout->SetSpacing(4);
    // The column takes its height from its children, so the zero given above is just a start.
    outerLayout->SetFitHeight(true);
    Child("A", outer->transform(), {100, 50});
    GameObject* late = Child("Late", outer->transform(), {100, 25});
    late->SetActive(false);
    GameObject* inner = Child("Inner", outer->transform(), {100, 0});
    auto* innerLayout = inner->AddComponent<VerticalLayoutGroup>();
    innerLayout->SetSpacing(2);
    innerLayout->SetFitHeight(true);
    Child("X", inner->transform(), {80, 20});
    GameObject* y = Child("Y", inner->transform(), {80, 30});
    // Last in the column, so every change above it has to move it unless the bottom edge stays
    // put; a stale position would show here.
    GameObject* b = Child("B", outer->transform(), {100, 40});

    // Can be read before the first layout, since the top doesn't depend on the height.
    const float top = outer->rectTransform()->WorldRect().yMax();
    // Each step is checked after frames where nothing changed, so the columns had settled.
    struct Case {
        const char* change;
        std::function<void()> make;
        float innerHeight;
        float outerHeight;
    };
    // The cases add up and must stay in order. Inner starts at 20 + 2 + 30 = 52, and outer at 10 +
    // 50 + 4 + 52 + 4 + 40 + 5 = 165. Activating Late adds its 25 and one more gap of 4, which
    // gives 224 from 195.
    const std::vector<Case> cases = {
        {"none", [] {}, 52, 165},
        {"a nested child grows",
         [&] {
             y->rectTransform()->SetSizeDelta({80, 60});
         },
         82, 195},
        {"a child is activated", [&] { late->SetActive(true); }, 82, 224},
        {"the padding grows",
         [&] {
             outerLayout->SetPadding({0, 0, 20, 5});
         },
         82, 234},
        {"the child is deactivated again", [&] { late->SetActive(false); }, 82, 205},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        k.make();
        Step();
        // A second frame without a change of its own: the heights must hold, and the next case
        // then starts from a settled layout.
        Step();
        EXPECT_FLOAT_EQ(inner->rectTransform()->rect().height, k.innerHeight);
        EXPECT_FLOAT_EQ(outer->rectTransform()->rect().height, k.outerHeight);
        EXPECT_FLOAT_EQ(outer->rectTransform()->WorldRect().yMax(), top);
        // B ends 5, the bottom padding, above the lower edge of the outer column, which is at top
        // minus its height.
        EXPECT_FLOAT_EQ(b->rectTransform()->WorldRect().yMin(), top + 5 - k.outerHeight);
    }
}
