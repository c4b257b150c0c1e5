#pragma once
// The six pointer records raised by the input system, and the swipe classification.
// Positions and deltas are screen pixels as the touch layer reports them. The provider makes a
// fresh record for every event; the manager passes that same record on.
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

enum class SwipeDirection {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    UpLeft = 5,
    DownLeft = 6,
    UpRight = 7,
    DownRight = 8,
};

// Where the finger is and the camera ray through it, shared by four of the records.
class PointerRayEventArgs {
  public:
    engine::Vector2 ScreenPosition() const { return _screenPosition; }
    void SetScreenPosition(engine::Vector2 value) { _screenPosition = value; }
    const engine::Ray& Ray() const { return _ray; }
    void SetRay(const engine::Ray& value) { _ray = value; }

  private:
    engine::Vector2 _screenPosition;
    engine::Ray _ray;
};

class PointerDownEventArgs : public PointerRayEventArgs {
  public:
    // The object hit by the 3D ray cast, or null.
    engine::GameObject* Target() const { return _target; }
    void SetTarget(engine::GameObject* value) { _target = value; }
    // The object hit by the 2D ray intersection, or null.
    engine::GameObject* Target2D() const { return _target2D; }
    void SetTarget2D(engine::GameObject* value) { _target2D = value; }

  private:
    engine::GameObject* _target = nullptr;
    engine::GameObject* _target2D = nullptr;
};

class PointerUpEventArgs : public PointerRayEventArgs {};

class PointerTapEventArgs : public PointerRayEventArgs {};

class PointerDragEventArgs : public PointerRayEventArgs {
  public:
    engine::GameObject* DragObject() const { return _dragObject; }
    void SetDragObject(engine::GameObject* value) { _dragObject = value; }
    // The finger's movement since the previous frame.
    engine::Vector2 ScreenDelta() const { return _screenDelta; }
    void SetScreenDelta(engine::Vector2 value) { _screenDelta = value; }
    engine::GameObject* DragObject2D() const { return _dragObject2D; }
    void SetDragObject2D(engine::GameObject* value) { _dragObject2D = value; }

  private:
    engine::GameObject* _dragObject = nullptr;
    engine::Vector2 _screenDelta;
    engine::GameObject* _dragObject2D = nullptr;
};

class PointerSwipeDetectEventArgs {
  public:
    // A unit vector, or zero.
    engine::Vector2 Direction() const { return _direction; }
    void SetDirection(engine::Vector2 value) { _direction = value; }
    float Magnitude() const { return _magnitude; }
    void SetMagnitude(float value) { _magnitude = value; }
    engine::Vector2 ScreenPosition() const { return _screenPosition; }
    void SetScreenPosition(engine::Vector2 value) { _screenPosition = value; }

    // Vertical wins a tie between vertical and horizontal.
    SwipeDirection FourDirection() const;
    // Diagonal when both components lie beyond +-0.5.
    SwipeDirection EightDirection() const;

    // Up, Down, Right, Left, UpRight, UpLeft, DownRight, DownLeft; diagonals have components of 1.
    static const std::vector<std::pair<SwipeDirection, engine::Vector2>>& GetCardinalDirections();

  private:
    engine::Vector2 _direction;
    float _magnitude = 0.0f;
    engine::Vector2 _screenPosition;
};

class PointerPinchEventArgs {
  public:
    float PinchRatio() const { return _pinchRatio; }
    void SetPinchRatio(float value) { _pinchRatio = value; }

  private:
    float _pinchRatio = 0.0f;
};
