#pragma once
// The pointer events of the game. Each provider event is raised again here with the
// InputManager as sender and the provider's record unchanged. Ready within Initialize.
#include "game/framework/input/IInputProvider.h"
#include "game/framework/installer/IManager.h"

#include <memory>

class InputManager : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    // Always uses LeanTouchInputProvider, whatever the Customizer says.
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    // True from the start of Initialize, before the provider has reported ready.
    bool IsReady() const override { return _inputProvider != nullptr; }
    // The provider in use; null before Initialize.
    IInputProvider* InputProvider() const { return _inputProvider.get(); }

    // Log "Input Opened" / "Input Closed" and switch the provider's input on or off; before
    // Initialize, a warning and nothing else.
    void Open();
    void Close();

    PointerEvent<PointerDownEventArgs> PointerDown;
    PointerEvent<PointerUpEventArgs> PointerUp;
    PointerEvent<PointerDragEventArgs> PointerDrag;
    PointerEvent<PointerSwipeDetectEventArgs> PointerSwipe;
    PointerEvent<PointerTapEventArgs> PointerTap;
    PointerEvent<PointerPinchEventArgs> OnPinch;

  private:
    void OnPointerDown(void* sender, std::shared_ptr<PointerDownEventArgs> e);
    void OnPointerUp(void* sender, std::shared_ptr<PointerUpEventArgs> e);
    void OnPointerDrag(void* sender, std::shared_ptr<PointerDragEventArgs> e);
    void OnPointerSwipe(void* sender, std::shared_ptr<PointerSwipeDetectEventArgs> e);
    void OnPointerTap(void* sender, std::shared_ptr<PointerTapEventArgs> e);
    void OnPointerPinch(void* sender, std::shared_ptr<PointerPinchEventArgs> e);

    std::unique_ptr<IInputProvider> _inputProvider;
};
