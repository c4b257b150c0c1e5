/*
 * Presses and releases pointers over overlapping buttons and checks which button, if any, reports
 * a click and what tint it shows. Widgets builds the same two-canvas scene for every test and
 * records the names of clicked buttons in order. Most tests feed UISystem directly through Click
 * or PointerDown and PointerUp, and the outcome can be read straight away. The last test goes
 * through the Touch layer instead, where injected events are checked after the next Step.
 */
#include "HeadlessFixture.h"

#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Places a rect transform at a screen rectangle inside a full-screen parent.
void Place(RectTransform& rt, Rect r) {
    // With anchors and pivot at zero, the anchored position is the distance from the parent's
    // bottom left corner to the rectangle's own, so r can be used as it is.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({r.width, r.height});
    rt.SetAnchoredPosition({r.x, r.y});
}

Canvas* MakeCanvas(const std::string& name, int order) {
    auto* c = GameObject::CreateUI(name)->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    return c;
}

// Two canvases: "Low" (order 0) holds LowButton; "High" (order 10, made first so that
// creation order alone would draw it below) holds First and, above it, Second. All three
// overlap at (250, 250).
struct Widgets {
    // The buttons span 100 to 300, 150 to 350 and 200 to 400 on both axes. So (110, 110) hits
    // LowButton alone, (160, 160) hits LowButton and First, and (250, 250) hits all three.
    Widgets() {
        high = MakeCanvas("High", 10);
        low = MakeCanvas("Low", 0);
        lowButton = MakeButton("LowButton", low->transform(), {100, 100, 200, 200});
        first = MakeButton("First", high->transform(), {150, 150, 200, 200});
        second = MakeButton("Second", high->transform(), {200, 200, 200, 200});
    }
    ~Widgets() {
        // Objects outlive this record; take them off the screen for the next one.
        high->gameObject().SetActive(false);
        low->gameObject().SetActive(false);
    }
    // The Image gives the button something to be hit and tinted; the tests read it back as the
    // button's target graphic.
    Button* MakeButton(const std::string& name, Transform& parent, Rect r) {
        GameObject* go = GameObject::CreateUI(name, &parent);
        Place(*go->rectTransform(), r);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        // The listener keeps the address of this record, so a Widgets must not be copied or moved,
        // and its buttons must not be clicked once it is gone. Switching the canvases off in the
        // destructor keeps later clicks away from them.
        b->onClick.Add([this, name] { clicks.push_back(name); });
        return b;
    }

    Canvas* high;
    Canvas* low;
    Button* lowButton;
    Button* first;
    Button* second;
    // One entry per click, in order, so a repeated or misdirected click shows up as well as a lost
    // one.
    std::vector<std::string> clicks;
};

class UiClicks : public testing_support::HeadlessFixture {
  protected:
    // Two points, so that a press can be released somewhere else. No frame runs between the two
    // calls.
    void Click(Vector2 down, Vector2 up) {
        UISystem::Get().PointerDown(down);
        UISystem::Get().PointerUp(up);
    }
};

} // namespace

TEST_F(UiClicks, EachClickGoesToTheTopmostButtonUnderTheFinger) {
    struct Row {
        const char* name;
        // Changes the scene before the click; null leaves it as built.
        std::function<void(Widgets&)> setup;
        Vector2 down;
        Vector2 up;
        std::vector<std::string> expected;
    };
    const Vector2 overlap{250, 250};
    // Two outcomes need telling apart. A button that is on screen but can't be used still covers
    // what lies below it, so the list stays empty. One that is no raycast target, or is inactive,
    // lets the press fall through to First, or to LowButton when the whole High canvas is off.
    const std::vector<Row> rows = {
        {"later sibling above earlier", nullptr, overlap, overlap, {"Second"}},
        {"higher sorting order above lower", nullptr, {160, 160}, {160, 160}, {"First"}},
        {"only the low canvas under the point", nullptr, {110, 110}, {110, 110}, {"LowButton"}},
        {"sorting order, not creation order",
         [](Widgets& w) { w.high->SetSortingOrder(-5); },
         overlap,
         overlap,
         {"LowButton"}},
        {"sibling order can change",
         [](Widgets& w) { w.second->transform().SetAsFirstSibling(); },
         overlap,
         overlap,
         {"First"}},
        {"not interactable: blocks, no click",
         [](Widgets& w) { w.second->SetInteractable(false); },
         overlap,
         overlap,
         {}},
        {"disabled button: blocks, no click",
         [](Widgets& w) { w.second->SetEnabled(false); },
         overlap,
         overlap,
         {}},
        {"group not interactable: blocks, no click",
         [](Widgets& w) { w.second->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         overlap,
         overlap,
         {}},
        {"group on the canvas not interactable",
         [](Widgets& w) { w.high->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         overlap,
         overlap,
         {}},
        {"image that is no raycast target lets the press through",
         [](Widgets& w) { w.second->GetComponent<Image>()->SetRaycastTarget(false); },
         overlap,
         overlap,
         {"First"}},
        {"group that does not block raycasts lets the press through",
         [](Widgets& w) { w.second->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         overlap,
         overlap,
         {"First"}},
        {"inactive button is not there",
         [](Widgets& w) { w.second->gameObject().SetActive(false); },
         overlap,
         overlap,
         {"First"}},
        {"inactive canvas is not there",
         [](Widgets& w) { w.high->gameObject().SetActive(false); },
         overlap,
         overlap,
         {"LowButton"}},
        {"release off the button is no click", nullptr, overlap, {500, 900}, {}},
        {"release on another button is no click", nullptr, overlap, {110, 110}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Built anew for each row and destroyed at the end of it, so neither the setup nor the
        // recorded clicks reach the next row.
        Widgets w;
        // Calling an empty std::function throws, so rows without a setup have to be skipped here.
        if (row.setup) {
            row.setup(w);
        }
        Step();
        Click(row.down, row.up);
        EXPECT_EQ(w.clicks, row.expected);
    }
}

TEST_F(UiClicks, PressedButtonIsTintedAndReleasedByTheSameFingerOnly) {
    Widgets w;
    Image* image = w.second->targetGraphic();
    // The tint checks below read this image, so the test stops here if the button tints another
    // one.
    ASSERT_EQ(image, w.second->GetComponent<Image>());
    UISystem::Get().PointerDown({250, 250}, 0);
    EXPECT_EQ(image->tint(), Button::kPressedTint);
    // Finger 1 never pressed the button, so its release gives no click; finger 0 still holds the
    // press and completes it afterwards.
    UISystem::Get().PointerUp({250, 250}, 1);
    EXPECT_TRUE(w.clicks.empty());
    UISystem::Get().PointerUp({250, 250}, 0);
    EXPECT_EQ(w.clicks, std::vector<std::string>{"Second"});
    EXPECT_EQ(image->tint(), Button::kNormalTint);
    w.second->SetInteractable(false);
    // The button's own flag changes the tint at once, without a frame in between.
    EXPECT_EQ(image->tint(), Button::kDisabledTint);
}

TEST_F(UiClicks, TintFollowsTheGroupsAboveFromTheNextFrame) {
    Widgets w;
    Image* image = w.first->targetGraphic();
    auto* group = w.high->gameObject().AddComponent<CanvasGroup>();
    auto* other = GameObject::CreateUI("Other", &w.low->transform())->AddComponent<CanvasGroup>();
    // Set up in advance, so that moving First under this group is enough to disable it.
    other->SetInteractable(false);
    struct Row {
        const char* name;
        std::function<void()> change;
        Color tint;
    };
    // The rows build on one another and must stay in this order: for example, disabling the second
    // group matters because the row before has moved First under it.
    const Row rows[] = {
        {"a group above stops taking presses", [&] { group->SetInteractable(false); }, Button::kDisabledTint},
        {"it takes them again", [&] { group->SetInteractable(true); }, Button::kNormalTint},
        {"moved under a group that takes none", [&] { w.first->transform().SetParent(&other->transform()); },
         Button::kDisabledTint},
        {"that group is disabled", [&] { other->SetEnabled(false); }, Button::kNormalTint},
        {"and enabled again", [&] { other->SetEnabled(true); }, Button::kDisabledTint},
        {"moved back", [&] { w.first->transform().SetParent(&w.high->transform()); }, Button::kNormalTint},
    };
    Step();
    EXPECT_EQ(image->tint(), Button::kNormalTint);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        // A change in a group above, or of the parent, is checked after a frame, unlike the
        // button's own flag.
        Step();
        EXPECT_EQ(image->tint(), row.tint);
    }
}

namespace {
// A listener that takes itself off the event while the event is calling it. The button must be set
// before the first click, because OnClick dereferences it.
struct Listener {
    Button* button = nullptr;
    int calls = 0;
    void OnClick() {
        ++calls;
        // A delegate bound to the same method and object matches the one that was added, so no
        // handle has to be kept.
        button->onClick.Remove(Delegate<void()>::Bind<&Listener::OnClick>(this));
    }
};
} // namespace

TEST_F(UiClicks, ListenerRemovedDuringItsOwnClickDoesNotBreakTheRaise) {
    Widgets w;
    Listener self;
    self.button = w.second;
    int after = 0;
    w.second->onClick.Add(Delegate<void()>::Bind<&Listener::OnClick>(&self));
    // Added behind the listener that removes itself. If the removal shifted the list under the
    // running raise, this is the call that could get lost.
    w.second->onClick.Add([&after] { ++after; });

    Click({250, 250}, {250, 250});
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(w.clicks.size(), 1u);

    // The second click shows that the removal lasted and that the other two listeners are still
    // attached.
    Click({250, 250}, {250, 250});
    EXPECT_EQ(self.calls, 1) << "removed by delegate, so not called again";
    EXPECT_EQ(after, 2);
    EXPECT_EQ(w.clicks.size(), 2u);
}

TEST_F(UiClicks, FingersOfTheTouchLayerClickButtons) {
    Widgets w;
    Touch& touch = Touch::Instance();
    touch.InjectDown(3, {250, 250});
    Step();
    EXPECT_TRUE(w.second->pressed());
    // A slightly different point from the press, yet still inside Second, so it counts as a click.
    touch.InjectUp(3, {255, 245});
    Step();
    EXPECT_EQ(w.clicks, std::vector<std::string>{"Second"});

    touch.InjectDown(Touch::MouseFingerIndex, {110, 110}, FingerSource::Mouse);
    Step();
    // Move and release arrive in the same frame. (450, 450) lies beyond all three buttons, which
    // end at 400, so the press on LowButton comes to nothing and the list keeps its one entry.
    touch.InjectMove(Touch::MouseFingerIndex, {450, 450});
    touch.InjectUp(Touch::MouseFingerIndex, {450, 450});
    Step();
    EXPECT_EQ(w.clicks, std::vector<std::string>{"Second"}) << "released off the button";
}
