/*
 * Converts between screen positions and world space, and keeps the camera listed in RenderWorld
 * while it is enabled. ScreenPointToRay and WorldToScreenPoint use the same field of view and
 * aspect, so they must change together.
 */
#include "engine/render/Camera.h"

#include "engine/core/AppServices.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace engine {

namespace {

constexpr const char* MainCameraName = "Main Camera";

} // namespace

Camera* Camera::main() {
    AppServices* app = AppServices::Current();
    if (!app) {
        return nullptr;
    }
    const auto& cameras = app->Get<RenderWorld>().Cameras();
    for (Camera* c : cameras) {
        if (c->gameObject().name() == MainCameraName) {
            return c;
        }
    }
    // With no camera of that name, the first one listed stands in.
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    if (AppServices* app = AppServices::Current()) {
        _world = &app->Get<RenderWorld>();
        _world->Add(this);
    }
}

void Camera::OnDisable() {
    if (_world) {
        _world->Remove(this);
        _world = nullptr;
    }
}

float Camera::aspect() const {
    Vector2 s = Screen::size();
    return s.y > 0.0f ? s.x / s.y : 1.0f;
}

Matrix4x4 Camera::ViewMatrix() const {
    // The scale is fixed at one so that scaling the object does not distort the view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector2 s = Screen::size();
    // Maps 0 to width onto -1 to 1: x = 600 on a width of 800 gives 0.5.
    float nx = s.x > 0.0f ? 2.0f * screen.x / s.x - 1.0f : 0.0f;
    float ny = s.y > 0.0f ? 2.0f * screen.y / s.y - 1.0f : 0.0f;
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    Vector3 view{nx * tanHalf * aspect(), ny * tanHalf, 1.0f};
    Quaternion rot = transform().rotation();
    // view.z is 1, so multiplying by nearClipPlane starts the ray on the near plane, not at the
    // camera.
    return Ray(transform().position() + rot * (view * nearClipPlane), rot * view);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = ViewMatrix().MultiplyPoint3x4(world);
    // A point in the camera's own plane has no projection; keep the result finite.
    float z = std::fabs(v.z) < 1e-6f ? std::copysign(1e-6f, v.z) : v.z;
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    float nx = v.x / (z * tanHalf * aspect());
    float ny = v.y / (z * tanHalf);
    Vector2 s = Screen::size();
    // The returned z is the unadjusted view depth; it is negative behind the camera, where x and y
    // come out mirrored, so callers need to check it.
    return {(nx + 1.0f) * 0.5f * s.x, (ny + 1.0f) * 0.5f * s.y, v.z};
}

} // namespace engine
