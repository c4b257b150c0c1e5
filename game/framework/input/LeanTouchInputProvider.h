#pragma once
// The input provider over the engine's touch layer. Initialize takes the main camera (kept
// for the run) and subscribes to the layer's finger callbacks for good, so the provider must
// live as long as the Application. A press and the per-frame finger update also carry the
// objects that the 3D ray cast and the 2D ray intersection hit through the finger. Without a
// camera (one warning at Initialize), records keep a default ray and no ray cast is made. A press that the UI
// takes (engine::UISystem::TakesPress) raises no PointerDown.
#include "game/framework/input/IInputProvider.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
struct Finger;
struct Ray;
} // namespace engine

class LeanTouchInputProvider : public IInputProvider {
  public:
    std::unique_ptr<IInputProvider> CreateSelf() const override;
    void Initialize(ReadyCallback onReady) override;
    void AddPointerDown(PointerHandler<PointerDownEventArgs> handler) override;
    void RemovePointerDown(const PointerHandler<PointerDownEventArgs>& handler) override;
    void AddPointerUp(PointerHandler<PointerUpEventArgs> handler) override;
    void RemovePointerUp(const PointerHandler<PointerUpEventArgs>& handler) override;
    void AddPointerDrag(PointerHandler<PointerDragEventArgs> handler) override;
    void RemovePointerDrag(const PointerHandler<PointerDragEventArgs>& handler) override;
    void AddPointerSwipe(PointerHandler<PointerSwipeDetectEventArgs> handler) override;
    void RemovePointerSwipe(const PointerHandler<PointerSwipeDetectEventArgs>& handler) override;
    void AddPointerTap(PointerHandler<PointerTapEventArgs> handler) override;
    void RemovePointerTap(const PointerHandler<PointerTapEventArgs>& handler) override;
    void AddOnPinch(PointerHandler<PointerPinchEventArgs> handler) override;
    void RemoveOnPinch(const PointerHandler<PointerPinchEventArgs>& handler) override;
    // Switch the touch layer's mouse, touch, hover and simulated input off or on.
    void Close() override;
    void Open() override;

  private:
    void HandleFingerTap(engine::Finger* finger);
    void HandleFingerDown(engine::Finger* finger);
    void HandleFingerUp(engine::Finger* finger);
    void HandleFingerSwipe(engine::Finger* finger);
    void HandleFingerUpdate(engine::Finger* finger);
    void HandleGesture(const std::vector<engine::Finger*>& fingers);

    engine::Ray GetRay(const engine::Finger& finger) const;
    engine::GameObject* Raycast3D(const engine::Finger& finger) const;
    engine::GameObject* Raycast2D(const engine::Finger& finger) const;

    engine::Camera* _camera = nullptr;
    PointerEvent<PointerDownEventArgs> PointerDown;
    PointerEvent<PointerUpEventArgs> PointerUp;
    PointerEvent<PointerDragEventArgs> PointerDrag;
    PointerEvent<PointerSwipeDetectEventArgs> PointerSwipe;
    PointerEvent<PointerTapEventArgs> PointerTap;
    PointerEvent<PointerPinchEventArgs> OnPinch;
};
