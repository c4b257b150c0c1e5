/*
 * Sits between the input provider and the game as a relay. Initialize creates the provider and,
 * once that reports ready, hooks one private handler to each of its six events; each handler
 * raises the manager's own public event. Game code can therefore subscribe to the manager without
 * knowing the provider.
 */
#include "game/framework/input/InputManager.h"

#include "engine/core/Log.h"
#include "game/framework/input/InputProviderFactory.h"
#include "game/framework/installer/ProviderErrors.h"
#include "game/framework/installer/SystemLocator.h"

::InputManager* SystemLocator::InputManager() {
    return Resolve(ManagerEnums::InputManager, _inputManager);
}

std::unique_ptr<IManager> InputManager::CreateSelf() const {
    return std::make_unique<InputManager>();
}

void InputManager::Initialize(GameInstaller&, ReadyCallback onReady) {
    _inputProvider = InputProviderFactory::Create(InputProviderEnums::LeanTouchInputProvider);
    // The lambda uses this, so the manager must still exist when the provider reports ready;
    // onReady is captured by copy. All six relays are in place before onReady runs, so input
    // arriving after that call reaches the manager's events.
    _inputProvider->Initialize([this, onReady] {
        // Once these handlers are added, the provider's own events are no longer empty. It then
        // builds records, ray casts included, even while nobody listens to the manager.
        _inputProvider->AddPointerTap(
            PointerHandler<PointerTapEventArgs>::Bind<&InputManager::OnPointerTap>(this));
        _inputProvider->AddPointerDown(
            PointerHandler<PointerDownEventArgs>::Bind<&InputManager::OnPointerDown>(this));
        _inputProvider->AddPointerUp(
            PointerHandler<PointerUpEventArgs>::Bind<&InputManager::OnPointerUp>(this));
        _inputProvider->AddPointerDrag(
            PointerHandler<PointerDragEventArgs>::Bind<&InputManager::OnPointerDrag>(this));
        _inputProvider->AddPointerSwipe(
            PointerHandler<PointerSwipeDetectEventArgs>::Bind<&InputManager::OnPointerSwipe>(this));
        _inputProvider->AddOnPinch(
            PointerHandler<PointerPinchEventArgs>::Bind<&InputManager::OnPointerPinch>(this));
        if (onReady) {
            onReady();
        }
    });
}

void InputManager::Open() {
    if (!_inputProvider) {
        LogCalledBeforeReady(ManagerEnums::InputManager, "Open");
        return;
    }
    engine::Log::Info("Input Opened");
    _inputProvider->Open();
}

void InputManager::Close() {
    if (!_inputProvider) {
        LogCalledBeforeReady(ManagerEnums::InputManager, "Close");
        return;
    }
    engine::Log::Info("Input Closed");
    _inputProvider->Close();
}

void InputManager::OnPointerDown(void*, std::shared_ptr<PointerDownEventArgs> e) {
    // Only the sender changes; the record is passed on as the same shared object, as in the relays
    // below.
    PointerDown.Raise(this, e);
}
void InputManager::OnPointerUp(void*, std::shared_ptr<PointerUpEventArgs> e) {
    PointerUp.Raise(this, e);
}
void InputManager::OnPointerDrag(void*, std::shared_ptr<PointerDragEventArgs> e) {
    PointerDrag.Raise(this, e);
}
void InputManager::OnPointerSwipe(void*, std::shared_ptr<PointerSwipeDetectEventArgs> e) {
    PointerSwipe.Raise(this, e);
}
void InputManager::OnPointerTap(void*, std::shared_ptr<PointerTapEventArgs> e) {
    PointerTap.Raise(this, e);
}
void InputManager::OnPointerPinch(void*, std::shared_ptr<PointerPinchEventArgs> e) {
    OnPinch.Raise(this, e);
}
