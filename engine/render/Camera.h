#pragma once
// A perspective camera looking along its transform's forward (+z), y up, left-handed.
// Screen points are pixels of Screen::size() with the origin at the bottom-left; the
// camera's own scale is ignored.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderWorld;

class Camera : public Component {
  public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first enabled camera on an active object named "Main Camera", else the first
    // enabled camera, else null (in the current Application).
    static Camera* main();

    float aspect() const;
    // A ray from the near plane through the pixel; screen.z is ignored.
    Ray ScreenPointToRay(Vector3 screen) const;
    // Pixels, with z the distance in front of the camera along its view axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // World to camera space (x right, y up, z forward).
    Matrix4x4 ViewMatrix() const;
    // Camera space to clip space, z in [-1, 1].
    Matrix4x4 ProjectionMatrix() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderWorld* _world = nullptr;
};

} // namespace engine
