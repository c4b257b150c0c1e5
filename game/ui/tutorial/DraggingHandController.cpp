/*
 * Places a hand at the screen point of a world object and keeps a completion callback, all in one
 * state object shared by the static methods. Show loads on first use, stores the callback, then
 * needs both a hand and a main camera to go on.
 */
#include "game/ui/tutorial/DraggingHandController.h"

#include "engine/core/AppState.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {
struct DraggingHandState {
    engine::GameObject* _draggingHand = nullptr;
    bool _isLoaded = false;
    std::function<void()> _onComplete;
};

DraggingHandState& State() {
    return engine::AppState<DraggingHandState>();
}
} // namespace

void DraggingHandController::EnsureLoaded() {
    if (!State()._isLoaded) {
        LoadHand();
    }
}

// Sets the flag whether or not a hand exists, so EnsureLoaded calls this once.
void DraggingHandController::LoadHand() {
    DraggingHandState& s = State();
    s._isLoaded = true;
    if (s._draggingHand) {
        s._draggingHand->SetActive(false);
    }
}

void DraggingHandController::Show(engine::Transform& t1, engine::Transform&, std::function<void()> callback) {
    engine::Camera* camera = engine::Camera::main();
    EnsureLoaded();
    DraggingHandState& s = State();
    // Stored before the early return, so the callback is available to OnComplete even when no hand
    // can be placed.
    s._onComplete = std::move(callback);
    if (!s._draggingHand || !camera) {
        return;
    }
    engine::Vector3 screen = camera->WorldToScreenPoint(t1.position());
    s._draggingHand->SetActive(true);
    // The offset is added after projection, so it does not shrink with distance: a screen point of
    // (400, 300, 5) gives (400, 390, 5).
    s._draggingHand->transform().SetPosition({screen.x, screen.y + 90.0f, screen.z});
    s._draggingHand->transform().SetLocalScale({1, 1, 1});
}

void DraggingHandController::StartHandAnimation(engine::Transform&) {}

void DraggingHandController::Hide() {
    if (engine::GameObject* hand = State()._draggingHand) {
        hand->SetActive(false);
    }
}

void DraggingHandController::OnComplete() {
    // The copy keeps the running function alive if it calls Show, which overwrites the stored one.
    if (auto callback = State()._onComplete) {
        callback();
    }
    Hide();
}

bool DraggingHandController::IsLoaded() {
    return State()._isLoaded;
}

engine::GameObject* DraggingHandController::HandObject() {
    return State()._draggingHand;
}
