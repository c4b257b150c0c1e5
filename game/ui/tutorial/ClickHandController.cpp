/*
 * Places, hides and completes a hand through one state object shared by the static methods. Show
 * stores the callback and OnComplete runs it, while loading happens on first use and only marks
 * the state and deactivates a hand if there is one.
 */
#include "game/ui/tutorial/ClickHandController.h"

#include "engine/core/AppState.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
struct ClickHandState {
    engine::GameObject* _hand = nullptr;
    bool _isLoaded = false;
    std::function<void()> _onComplete;
    engine::Sequence _sequence = engine::Tweens::Sequence();
};

ClickHandState& State() {
    return engine::AppState<ClickHandState>();
}
} // namespace

void ClickHandController::EnsureLoaded() {
    if (!State()._isLoaded) {
        LoadHand();
    }
}

// Marks the state loaded even without a hand, so EnsureLoaded does this work once.
void ClickHandController::LoadHand() {
    ClickHandState& s = State();
    s._isLoaded = true;
    if (s._hand) {
        s._hand->SetActive(false);
    }
}

void ClickHandController::Show(engine::Vector3 t, std::function<void()> callback, bool isRect, float scale,
                               float) {
    // Must come before the activation below, because the first load deactivates the hand.
    EnsureLoaded();
    ClickHandState& s = State();
    // Kept before the check for a hand, so OnComplete can run it even when nothing is shown.
    s._onComplete = std::move(callback);
    if (!s._hand) {
        return;
    }
    s._hand->SetActive(true);
    engine::Transform& hand = s._hand->transform();
    if (isRect) {
        if (engine::RectTransform* rt = s._hand->rectTransform()) {
            rt->SetAnchoredPosition({t.x, t.y});
        }
    } else {
        // A target at (10, 20, 0) puts the hand at (10, 140, 0); as a rect target it would give
        // the anchored position (10, 20).
        hand.SetPosition({t.x, t.y + 120.0f, t.z});
        hand.SetLocalScale({1, 1, 1});
    }
    hand.SetLocalScale({scale, scale, scale});
}

void ClickHandController::Hide() {
    EnsureLoaded();
    ClickHandState& s = State();
    s._sequence.Kill();
    if (s._hand) {
        s._hand->transform().SetLocalScale({1, 1, 1});
        s._hand->SetActive(false);
    }
}

void ClickHandController::OnComplete() {
    // Runs a copy, so a callback that calls Show and replaces the stored one does not destroy the
    // function being executed.
    if (auto callback = State()._onComplete) {
        callback();
    }
    Hide();
}

bool ClickHandController::IsLoaded() {
    return State()._isLoaded;
}

engine::GameObject* ClickHandController::HandObject() {
    return State()._hand;
}
