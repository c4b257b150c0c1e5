// The tutorial overlay from its shipped template, shown through the UI system.
#include "game/ui/tutorial/TutorialBlocker.h"
#include "content/ui/HandTapAnimation.h"
#include "content/ui/UITemplates.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HoleCover.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/framework/uisystem/BasicUIProvider.h"
#include "game/framework/uisystem/UITypes.h"
#include "game/ui/tutorial/ClickHandController.h"
#include "game/ui/tutorial/DraggingHandController.h"
#include "game/ui/tutorial/TutorialArrow.h"
#include "support/HeadlessFixture.h"

#include <memory>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;

// Compares with an absolute tolerance of 0.001 on all three axes, so a z of 0 and a z of 1 are
// told apart as well. A failure is reported but the test goes on.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class TutorialOverlay : public testing_support::HeadlessFixture {
  protected:
    // The templates have to be registered before Initialize, because the provider builds its table
    // of screens from what is registered at that moment. The ready callback is left empty.
    TutorialOverlay() {
        content::ui::RegisterUITemplates();
        provider.Initialize({});
    }

    // Returns the newest busy overlay, or null when the type has no busy entry or the screen is of
    // another class. The pointer stays usable after Hide, since a hidden instance is kept and
    // shown again.
    TutorialBlocker* Show(TutorialUIData data) {
        provider.Show(UITypes::TutorialBlocker, std::make_shared<TutorialUIData>(std::move(data)));
        const auto& busy = provider.BusyUIBases();
        auto it = busy.find(UITypes::TutorialBlocker);
        return it == busy.end() ? nullptr : dynamic_cast<TutorialBlocker*>(it->second.back());
    }
    void Hide() { provider.Hide(UITypes::TutorialBlocker); }

    // Tap data and a circle mask with no slide. The mask's position is zero, so the hole lands on
    // the hand's point, and its size of 500 becomes a scale of 5.
    static TutorialUIData TapWithCircle(Vector3 at) {
        return TutorialUIData(
            std::make_shared<TutorialTapData>(at, true, "Tap the pile"), nullptr,
            std::make_shared<MaskData>(MaskType::Circle, Vector3{0, 0, 0}, Vector3{500, 500, 0}));
    }

    BasicUIProvider provider;
};

} // namespace

TEST_F(TutorialOverlay, TapWithCircleMaskPointsTheHandAndCutsTheHoleThere) {
    const Vector3 pile{200, 400, 0};
    TutorialBlocker* overlay = Show(TapWithCircle(pile));
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_EQ(overlay->transform().parent(), provider.Canvas(BaseUITypes::Blocker));

    EXPECT_TRUE(overlay->hand->gameObject().activeSelf());
    ExpectNear(overlay->hand->position(), pile);
    EXPECT_TRUE(overlay->handAnimator->enabled());
    EXPECT_TRUE(overlay->maskCircle->activeSelf());
    // The mask object is scaled by size / 100 on x and y, so 500 gives 5. The scale's z stays 1
    // although the mask data has z 0.
    ExpectNear(overlay->maskCircle->transform().localScale(), {5, 5, 1});
    EXPECT_FALSE(overlay->maskBox->activeSelf());
    EXPECT_FALSE(overlay->customBox->activeSelf());
    EXPECT_FALSE(overlay->raycastBlocker->activeSelf());
    EXPECT_EQ(overlay->descriptiontext->text(), "Tap the pile");
    EXPECT_EQ(overlay->descriptiontext->color(), engine::Color::white()) << "no colour given: white";

    // 500 reference pixels on a 540-wide screen are 250 screen pixels, centred on the pile.
    auto* cover = overlay->maskCircle->GetComponent<engine::HoleCover>();
    ASSERT_NE(cover, nullptr);
    // HoleRect is in screen pixels, the same space as the pile's point, so the two centres can be
    // compared directly.
    engine::Rect hole = cover->HoleRect();
    EXPECT_NEAR(hole.width, 250, 1e-2f);
    EXPECT_NEAR(hole.center().x, pile.x, 1e-2f);
    EXPECT_NEAR(hole.center().y, pile.y, 1e-2f);
    EXPECT_TRUE(cover->InHole({pile.x, pile.y}));
    // The hole is 250 wide, so its radius is 125 and a point 130 to the right of the centre falls
    // just outside.
    EXPECT_FALSE(cover->InHole({pile.x + 130, pile.y}));
    EXPECT_NEAR(cover->color().a, 0.7f, 1e-6f);

    // The tap plays: the picture presses in about the fingertip.
    auto* tap = overlay->hand->gameObject().GetComponent<content::ui::HandTapAnimation>();
    ASSERT_NE(tap, nullptr);
    Steps(10);
    EXPECT_TRUE(tap->Playing());
    // Ten frames are enough for the picture to have shrunk visibly below its normal scale of 1.
    EXPECT_LT(tap->picture->localScale().x, 0.99f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(TutorialOverlay, ShowAgainStartsFromResetButTheHandKeepsItsPlace) {
    const Vector3 pile{200, 400, 0};
    TutorialBlocker* overlay = Show(TapWithCircle(pile));
    ASSERT_NE(overlay, nullptr);
    // Changes the hand's scale, the press blocker and the hand's tint by hand, so that the second
    // show reveals which of them are put back and which are left alone.
    overlay->hand->SetLocalScale({1.5f, 1.5f, 1});
    overlay->raycastBlocker->SetActive(true);
    overlay->handImage->SetColor({1, 0, 0, 0.5f});
    Steps(5);
    Hide();
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TutorialPanel Hide"));

    // Neither tap nor slide data is given, so nothing in this show places the hand or starts its
    // animation.
    TutorialBlocker* again = Show(TutorialUIData(
        nullptr, nullptr, std::make_shared<MaskData>(MaskType::Square, Vector3{}, Vector3{300, 200, 0})));
    EXPECT_EQ(again, overlay) << "one overlay serves every step";
    EXPECT_FALSE(overlay->maskCircle->activeSelf());
    EXPECT_TRUE(overlay->maskBox->activeSelf());
    ExpectNear(overlay->maskBox->transform().localScale(), {3, 2, 1});
    EXPECT_FALSE(overlay->handAnimator->enabled());
    EXPECT_EQ(overlay->handImage->color(), engine::Color::white());
    EXPECT_FALSE(overlay->raycastBlocker->activeSelf());
    // Untouched by Reset: the hand is still shown where it was, at the scale it had.
    EXPECT_TRUE(overlay->hand->gameObject().activeSelf());
    ExpectNear(overlay->hand->position(), pile);
    ExpectNear(overlay->hand->localScale(), {1.5f, 1.5f, 1});
    Steps(5);
    auto* tap = overlay->hand->gameObject().GetComponent<content::ui::HandTapAnimation>();
    // The hand is visible but idle: the tap has stopped, and the picture is back at full size
    // instead of staying pressed in.
    EXPECT_FALSE(tap->Playing());
    ExpectNear(tap->picture->localScale(), {1, 1, 1});
}

TEST_F(TutorialOverlay, HideDuringASlideStopsItWithoutCompleting) {
    TutorialBlocker* overlay =
        Show(TutorialUIData(nullptr, std::make_shared<TutorialSlideData>(
                                         Vector3{-100, -200, 0}, Vector3{100, 200, 0}, false, "Slide")));
    ASSERT_NE(overlay, nullptr);
    // A slide starts with the hand enlarged to 1.2 and with z 0. By the end of the move it has
    // come down to 1 on all axes, which is checked further below.
    ExpectNear(overlay->hand->localScale(), {1.2f, 1.2f, 0});
    EXPECT_TRUE(engine::Tweens::IsTweening(TutorialBlocker::HandTweenId));
    Step();
    EXPECT_NEAR(overlay->hand->anchoredPosition().x, -100, 1e-3f) << "placed at the next tween update";

    // 1.7 s in: the move is done and the fade (0.5 s after it) is under way.
    Steps(101);
    EXPECT_NEAR(overlay->hand->anchoredPosition().x, 100, 1e-3f);
    EXPECT_NEAR(overlay->hand->anchoredPosition().y, 200, 1e-3f);
    ExpectNear(overlay->hand->localScale(), {1, 1, 1});
    float alpha = overlay->handImage->color().a;
    // The bounds are wide on purpose: they prove that the fade is neither untouched nor finished
    // without depending on its exact curve.
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.9f);

    // Hiding has to end the tweens under HandTweenId. A tween left running would go on changing
    // the colour and position of an overlay that is already put away.
    Hide();
    EXPECT_FALSE(engine::Tweens::IsTweening(TutorialBlocker::HandTweenId));
    EXPECT_EQ(overlay->handImage->color(), engine::Color::white())
        << "Reset ran; the fade's completion did not";
    // Two more seconds, as long as a whole loop, would expose a late callback that repaints or
    // moves the hand.
    Steps(120);
    EXPECT_EQ(overlay->handImage->color(), engine::Color::white());
    EXPECT_NEAR(overlay->hand->anchoredPosition().x, 100, 1e-3f);
}

TEST_F(TutorialOverlay, SlideLoopsAndItsFadeEndsOpaqueWhite) {
    TutorialBlocker* overlay =
        Show(TutorialUIData(nullptr, std::make_shared<TutorialSlideData>(
                                         Vector3{-100, -200, 0}, Vector3{100, 200, 0}, true, "Slide")));
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->handAnimator->enabled());
    // One loop lasts 2 s; just after it the hand is back at the start and drawn opaque.
    Steps(125);
    EXPECT_LT(overlay->hand->anchoredPosition().x, 0.0f);
    EXPECT_GE(overlay->handImage->DisplayColor().a, 1.0f);
    EXPECT_TRUE(engine::Tweens::IsTweening(TutorialBlocker::HandTweenId));
}

TEST_F(TutorialOverlay, HideDataAloneHidesTheHandAndBlocksEveryPress) {
    // The first show leaves the hand and the circle switched on, so the checks below prove that
    // hide data turns them off and not merely that they were off from the start.
    TutorialBlocker* overlay = Show(TapWithCircle({200, 400, 0}));
    Hide();
    overlay = Show(TutorialUIData(nullptr, nullptr, nullptr, std::make_shared<HideData>()));
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->hand->gameObject().activeSelf());
    EXPECT_TRUE(overlay->raycastBlocker->activeSelf());
    EXPECT_FALSE(overlay->customBox->activeSelf());
    EXPECT_FALSE(overlay->maskCircle->activeSelf());
    engine::UISystem& ui = engine::UISystem::Get();
    // Samples a point near two opposite corners and one in the middle of the 540-wide screen. The
    // raycast must hit something and the press must be taken at all three.
    for (Vector2 p : {Vector2{1, 1}, Vector2{270, 480}, Vector2{539, 959}}) {
        EXPECT_NE(ui.Raycast(p), nullptr);
        EXPECT_TRUE(ui.TakesPress(p));
    }
    Hide();
    // The blocker goes away with the overlay, so the world can be touched again.
    EXPECT_FALSE(ui.WorldBlocked());
}

TEST_F(TutorialOverlay, WithoutTutorialDataTheOverlayShowsNothing) {
    // Showing a complete tap first leaves a text, a hand and a mask behind, which the show without
    // data then has to clear.
    TutorialBlocker* overlay = Show(TapWithCircle({200, 400, 0}));
    Hide();
    provider.Show(UITypes::TutorialBlocker, nullptr);
    EXPECT_EQ(overlay->TutorialData(), nullptr);
    EXPECT_FALSE(overlay->hand->gameObject().activeSelf());
    EXPECT_FALSE(overlay->maskCircle->activeSelf());
    EXPECT_EQ(overlay->descriptiontext->text(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TutorialBlocker shown without tutorial data"));
    // The point where the hand stood a moment ago must let presses through, since an empty overlay
    // has nothing to protect.
    EXPECT_FALSE(engine::UISystem::Get().TakesPress({200, 400}));
}

TEST_F(TutorialOverlay, ArrowBouncesAndTheHandPointersRunTheirCallbackWithoutAHand) {
    engine::GameObject* holder = engine::GameObject::Create("ArrowHolder");
    // The holder is inactive while the component is added, so arrowObject is already set when
    // activation starts the bounce.
    holder->SetActive(false);
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", &holder->transform());
    auto* bouncing = holder->AddComponent<TutorialArrow>();
    bouncing->arrowObject = arrow;
    holder->SetActive(true);
    // Up to 2, down to 1.3, then the same way back (yoyo), and again.
    std::vector<float> ys;
    // Samples every 30 frames, which is 0.5 s. A full trip up, down and back takes 2 s, so the
    // fourth sample reads 0 and the fifth repeats the first.
    for (int i = 0; i < 5; ++i) {
        Steps(30);
        ys.push_back(arrow->transform().localPosition().y);
    }
    const std::vector<float> expected = {2.0f, 1.3f, 2.0f, 0.0f, 2.0f};
    for (size_t i = 0; i < ys.size(); ++i) {
        EXPECT_NEAR(ys[i], expected[i], 0.05f) << "at " << (i + 1) * 0.5f << " s";
    }

    // Both pointers share this counter. Neither has a hand object here, yet OnComplete must still
    // run the callback, because the caller's flow waits on it; one call from each gives 2.
    int calls = 0;
    ClickHandController::Show(
        {1, 2, 3}, [&calls] { ++calls; }, false, 1.0f, 1.0f);
    EXPECT_TRUE(ClickHandController::IsLoaded());
    EXPECT_EQ(ClickHandController::HandObject(), nullptr);
    ClickHandController::OnComplete();
    DraggingHandController::Show(arrow->transform(), arrow->transform(), [&calls] { ++calls; });
    EXPECT_TRUE(DraggingHandController::IsLoaded());
    DraggingHandController::OnComplete();
    EXPECT_EQ(calls, 2);
}
