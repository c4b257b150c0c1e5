/*
 * Translates the touch layer's finger callbacks into pointer records and raises them to the
 * subscribed handlers. Each Handle method first leaves early if its event has no handlers, then
 * fills a new record from the finger and raises it with the provider as sender. Rays and hit
 * objects come from the camera taken in Initialize. Open and Close act on the global touch layer,
 * not on the handler lists, so subscriptions survive a closed period.
 */
#include "game/framework/input/LeanTouchInputProvider.h"

#include "engine/core/Log.h"
#include "engine/input/Finger.h"
#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace {
// Swipes no longer than this many screen units get a zero direction, which avoids dividing by a
// length near zero.
constexpr float DirectionEpsilon = 1e-5f;
}

std::unique_ptr<IInputProvider> LeanTouchInputProvider::CreateSelf() const {
    return std::make_unique<LeanTouchInputProvider>();
}

void LeanTouchInputProvider::Initialize(ReadyCallback onReady) {
    _camera = engine::Camera::main();
    // A missing camera is not fatal: the subscriptions below are still made, and GetRay and both
    // ray casts test the pointer on each use.
    if (!_camera) {
        engine::Log::Warning("Input: no main camera, so presses hit nothing on the board");
    }
    engine::Touch& touch = engine::Touch::Instance();
    using FingerHandler = engine::Event<engine::Finger*>::Handler;
    // Each call adds another set of bound handlers, so a second Initialize on the same object
    // would raise every pointer event twice.
    touch.OnFingerTap += FingerHandler::Bind<&LeanTouchInputProvider::HandleFingerTap>(this);
    touch.OnFingerDown += FingerHandler::Bind<&LeanTouchInputProvider::HandleFingerDown>(this);
    touch.OnFingerUp += FingerHandler::Bind<&LeanTouchInputProvider::HandleFingerUp>(this);
    touch.OnFingerSwipe += FingerHandler::Bind<&LeanTouchInputProvider::HandleFingerSwipe>(this);
    touch.OnFingerUpdate += FingerHandler::Bind<&LeanTouchInputProvider::HandleFingerUpdate>(this);
    touch.OnGesture += engine::Event<const std::vector<engine::Finger*>&>::Handler::Bind<
        &LeanTouchInputProvider::HandleGesture>(this);
    // Called before Initialize returns, with all finger callbacks already connected.
    if (onReady) {
        onReady();
    }
}

void LeanTouchInputProvider::AddPointerDown(PointerHandler<PointerDownEventArgs> handler) {
    PointerDown += std::move(handler);
}
void LeanTouchInputProvider::RemovePointerDown(const PointerHandler<PointerDownEventArgs>& handler) {
    PointerDown -= handler;
}
void LeanTouchInputProvider::AddPointerUp(PointerHandler<PointerUpEventArgs> handler) {
    PointerUp += std::move(handler);
}
void LeanTouchInputProvider::RemovePointerUp(const PointerHandler<PointerUpEventArgs>& handler) {
    PointerUp -= handler;
}
void LeanTouchInputProvider::AddPointerDrag(PointerHandler<PointerDragEventArgs> handler) {
    PointerDrag += std::move(handler);
}
void LeanTouchInputProvider::RemovePointerDrag(const PointerHandler<PointerDragEventArgs>& handler) {
    PointerDrag -= handler;
}
void LeanTouchInputProvider::AddPointerSwipe(PointerHandler<PointerSwipeDetectEventArgs> handler) {
    PointerSwipe += std::move(handler);
}
void LeanTouchInputProvider::RemovePointerSwipe(const PointerHandler<PointerSwipeDetectEventArgs>& handler) {
    PointerSwipe -= handler;
}
void LeanTouchInputProvider::AddPointerTap(PointerHandler<PointerTapEventArgs> handler) {
    PointerTap += std::move(handler);
}
void LeanTouchInputProvider::RemovePointerTap(const PointerHandler<PointerTapEventArgs>& handler) {
    PointerTap -= handler;
}
void LeanTouchInputProvider::AddOnPinch(PointerHandler<PointerPinchEventArgs> handler) {
    OnPinch += std::move(handler);
}
void LeanTouchInputProvider::RemoveOnPinch(const PointerHandler<PointerPinchEventArgs>& handler) {
    OnPinch -= handler;
}

void LeanTouchInputProvider::Close() {
    // These flags belong to the one shared Touch instance, so closing affects every user of the
    // touch layer, not just this provider.
    engine::Touch& touch = engine::Touch::Instance();
    touch.UseMouse = false;
    touch.UseTouch = false;
    touch.UseHover = false;
    touch.UseSimulator = false;
}

void LeanTouchInputProvider::Open() {
    engine::Touch& touch = engine::Touch::Instance();
    // Turns all four sources on, whatever their state was before Close; no earlier values are
    // remembered.
    touch.UseMouse = true;
    touch.UseTouch = true;
    touch.UseHover = true;
    touch.UseSimulator = true;
}

engine::Ray LeanTouchInputProvider::GetRay(const engine::Finger& finger) const {
    if (!_camera) {
        return {};
    }
    // The finger's position is in screen units, and the camera turns it into a ray through that
    // point.
    return _camera->ScreenPointToRay({finger.ScreenPosition.x, finger.ScreenPosition.y, 0.0f});
}

engine::GameObject* LeanTouchInputProvider::Raycast3D(const engine::Finger& finger) const {
    if (!_camera) {
        return nullptr;
    }
    engine::RaycastHit hit;
    // The range is unlimited, so distance from the camera never rules out a hit.
    if (engine::Physics::Raycast(GetRay(finger), hit, engine::Physics::Infinity)) {
        return hit.gameObject();
    }
    return nullptr;
}

engine::GameObject* LeanTouchInputProvider::Raycast2D(const engine::Finger& finger) const {
    if (!_camera) {
        return nullptr;
    }
    engine::RaycastHit2D hit = engine::Physics2D::GetRayIntersection(GetRay(finger));
    // The hit object converts to false when nothing was struck, so a miss gives null just as in
    // the 3D version.
    return hit ? hit.gameObject() : nullptr;
}

void LeanTouchInputProvider::HandleFingerTap(engine::Finger* finger) {
    // With no listeners the record and the ray would be wasted work, so the handler stops here;
    // the other handlers do the same.
    if (PointerTap.Empty()) {
        return;
    }
    auto args = std::make_shared<PointerTapEventArgs>();
    args->SetScreenPosition(finger->ScreenPosition);
    args->SetRay(GetRay(*finger));
    PointerTap.Raise(this, args);
}

void LeanTouchInputProvider::HandleFingerDown(engine::Finger* finger) {
    // A press the UI takes (a button, or while a screen blocks the game) is not the game's.
    if (PointerDown.Empty() || engine::UISystem::Get().TakesPress(finger->ScreenPosition)) {
        return;
    }
    auto args = std::make_shared<PointerDownEventArgs>();
    args->SetScreenPosition(finger->ScreenPosition);
    args->SetRay(GetRay(*finger));
    // The 3D and 2D worlds are queried separately, so a press can carry both targets, one or
    // neither. Listeners must handle null in each.
    args->SetTarget(Raycast3D(*finger));
    args->SetTarget2D(Raycast2D(*finger));
    PointerDown.Raise(this, args);
}

void LeanTouchInputProvider::HandleFingerUp(engine::Finger* finger) {
    // There is no UI test here, unlike in HandleFingerDown. A finger that pressed a button
    // therefore still raises PointerUp, and listeners must accept an up without a matching down.
    if (PointerUp.Empty()) {
        return;
    }
    auto args = std::make_shared<PointerUpEventArgs>();
    args->SetScreenPosition(finger->ScreenPosition);
    args->SetRay(GetRay(*finger));
    PointerUp.Raise(this, args);
}

void LeanTouchInputProvider::HandleFingerSwipe(engine::Finger* finger) {
    if (PointerSwipe.Empty()) {
        return;
    }
    const engine::Vector2 delta = finger->SwipeScreenDelta();
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    auto args = std::make_shared<PointerSwipeDetectEventArgs>();
    args->SetScreenPosition(finger->ScreenPosition);
    // Direction has length 1 and the distance is kept apart in the magnitude: a swipe delta of
    // (30, 40) has length 50 and gives direction (0.6, 0.8) with magnitude 50.
    args->SetDirection(length > DirectionEpsilon ? delta / length : engine::Vector2::zero());
    args->SetMagnitude(finger->SwipeScreenDelta().magnitude());
    PointerSwipe.Raise(this, args);
}

void LeanTouchInputProvider::HandleFingerUpdate(engine::Finger* finger) {
    // This check matters most here, since two ray casts follow for every finger update.
    if (PointerDrag.Empty()) {
        return;
    }
    auto args = std::make_shared<PointerDragEventArgs>();
    args->SetScreenPosition(finger->ScreenPosition);
    args->SetRay(GetRay(*finger));
    args->SetDragObject(Raycast3D(*finger));
    // No minimum movement is required, so a resting finger can raise a drag with a zero delta.
    // Listeners that care about motion must test the delta.
    args->SetScreenDelta(finger->ScreenDelta());
    args->SetDragObject2D(Raycast2D(*finger));
    PointerDrag.Raise(this, args);
}

void LeanTouchInputProvider::HandleGesture(const std::vector<engine::Finger*>& fingers) {
    const engine::Touch& touch = engine::Touch::Instance();
    const float scale = touch.GetPinchScale(fingers, 0.0f);
    // A ratio of exactly 1 means no change, and 0 is treated as no usable scale. A pinch needs at
    // least two fingers, so a single finger is dropped whatever the scale; two fingers at 1.25
    // raise an event with ratio 1.25.
    if (scale == 1.0f || scale == 0.0f || fingers.size() < 2 || OnPinch.Empty()) {
        return;
    }
    auto args = std::make_shared<PointerPinchEventArgs>();
    args->SetPinchRatio(touch.GetPinchScale(fingers, 0.0f));
    OnPinch.Raise(this, args);
}
