/*
 * Defines what InputManager needs from a source of touch input: one Add/Remove pair for each
 * pointer event, plus a switch for the input as a whole. An instance comes from a prototype's
 * CreateSelf, is initialized once, and gets its handlers when it reports ready.
 */
#pragma once
// Turns the touch layer's finger callbacks into the six pointer events. Handlers receive the
// sender and the record; a fresh record is made for every event.
#include "engine/core/Event.h"
#include "game/framework/input/PointerEventArgs.h"
#include "game/framework/installer/IManager.h"

#include <memory>

// The record travels as a shared_ptr, so all handlers of one raise see the same object and may
// keep it after the call.
template <typename TArgs> using PointerEvent = engine::Event<void*, std::shared_ptr<TArgs>>;
template <typename TArgs> using PointerHandler = typename PointerEvent<TArgs>::Handler;

class IInputProvider {
  public:
    virtual ~IInputProvider() = default;

    virtual std::unique_ptr<IInputProvider> CreateSelf() const = 0;
    virtual void Initialize(ReadyCallback onReady) = 0;
    virtual void AddPointerDown(PointerHandler<PointerDownEventArgs> handler) = 0;
    // Removal takes a handler, not a token, so a subscriber must be able to supply again the
    // handler it added.
    virtual void RemovePointerDown(const PointerHandler<PointerDownEventArgs>& handler) = 0;
    virtual void AddPointerUp(PointerHandler<PointerUpEventArgs> handler) = 0;
    virtual void RemovePointerUp(const PointerHandler<PointerUpEventArgs>& handler) = 0;
    virtual void AddPointerDrag(PointerHandler<PointerDragEventArgs> handler) = 0;
    virtual void RemovePointerDrag(const PointerHandler<PointerDragEventArgs>& handler) = 0;
    virtual void AddPointerSwipe(PointerHandler<PointerSwipeDetectEventArgs> handler) = 0;
    virtual void RemovePointerSwipe(const PointerHandler<PointerSwipeDetectEventArgs>& handler) = 0;
    virtual void AddPointerTap(PointerHandler<PointerTapEventArgs> handler) = 0;
    virtual void RemovePointerTap(const PointerHandler<PointerTapEventArgs>& handler) = 0;
    virtual void AddOnPinch(PointerHandler<PointerPinchEventArgs> handler) = 0;
    virtual void RemoveOnPinch(const PointerHandler<PointerPinchEventArgs>& handler) = 0;
    virtual void Close() = 0;
    virtual void Open() = 0;
};
