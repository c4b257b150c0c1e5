/*
 * Creates tweens by filling in a fresh record of the current TweenManager and handing back only a
 * handle. The public functions choose a plug, which says what property is driven, and pass through
 * Make, directly or by way of Vector, Axis or Rotation; Sequence asks the manager itself. No start
 * value is read here, so a call leaves its target untouched. The control functions at the end
 * forward to the manager that is current when they are called.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/FadeTarget.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine::Tweens {

using detail::TweenPlug;
using detail::TweenRecord;

namespace {

// The new slot is resolved straight away, and the returned reference lets a caller add fields
// special to its plug. Callers use it only before returning; what outlives the call is ref.
TweenRecord& Make(TweenRef& ref, TweenPlug plug, void* target, float duration, Vector3 end, uint8_t mask) {
    ref = TweenManager::Current().Create(plug, target, duration);
    TweenRecord& r = *TweenManager::Resolve(ref);
    r.endValue = end;
    r.axisMask = mask;
    return r;
}

Tween Vector(TweenPlug plug, Transform& target, Vector3 end, float duration,
             uint8_t mask = detail::kAllAxes) {
    TweenRef ref;
    Make(ref, plug, &target, duration, end, mask);
    return Tween(ref);
}

// Only the chosen component of v matters, since the mask has just that axis's bit: axis 1 gives
// mask 2, axis 2 gives mask 4. The axis must be 0, 1 or 2.
Tween Axis(TweenPlug plug, Transform& target, int axis, float end, float duration) {
    Vector3 v;
    v[axis] = end;
    return Vector(plug, target, v, duration, static_cast<uint8_t>(1u << axis));
}

// The mode decides how euler is read: as target angles, or as a rotation vector in LocalAxisAdd
// mode.
Tween Rotation(TweenPlug plug, Transform& target, Vector3 euler, float duration, RotateMode mode) {
    TweenRef ref;
    Make(ref, plug, &target, duration, euler, detail::kAllAxes).rotateMode = mode;
    return Tween(ref);
}

} // namespace

Tween Move(Transform& target, Vector3 end, float duration) {
    return Vector(TweenPlug::Position, target, end, duration);
}
Tween MoveX(Transform& target, float end, float duration) {
    return Axis(TweenPlug::Position, target, 0, end, duration);
}
Tween MoveY(Transform& target, float end, float duration) {
    return Axis(TweenPlug::Position, target, 1, end, duration);
}
Tween MoveZ(Transform& target, float end, float duration) {
    return Axis(TweenPlug::Position, target, 2, end, duration);
}

Tween LocalMove(Transform& target, Vector3 end, float duration) {
    return Vector(TweenPlug::LocalPosition, target, end, duration);
}
Tween LocalMoveX(Transform& target, float end, float duration) {
    return Axis(TweenPlug::LocalPosition, target, 0, end, duration);
}
Tween LocalMoveY(Transform& target, float end, float duration) {
    return Axis(TweenPlug::LocalPosition, target, 1, end, duration);
}
Tween LocalMoveZ(Transform& target, float end, float duration) {
    return Axis(TweenPlug::LocalPosition, target, 2, end, duration);
}

Tween Rotate(Transform& target, Vector3 euler, float duration, RotateMode mode) {
    return Rotation(TweenPlug::Rotation, target, euler, duration, mode);
}
Tween LocalRotate(Transform& target, Vector3 euler, float duration, RotateMode mode) {
    return Rotation(TweenPlug::LocalRotation, target, euler, duration, mode);
}
Tween LocalAxisAdd(Transform& target, Vector3 axis, float degrees, float duration) {
    // The axis gives direction only, its length being normalized away: axis (0, 2, 0) with 90
    // degrees becomes (0, 90, 0).
    return Rotation(TweenPlug::LocalRotation, target, axis.normalized() * degrees, duration,
                    RotateMode::LocalAxisAdd);
}

Tween Scale(Transform& target, float end, float duration) {
    return Vector(TweenPlug::LocalScale, target, {end, end, end}, duration);
}
Tween Scale(Transform& target, Vector3 end, float duration) {
    return Vector(TweenPlug::LocalScale, target, end, duration);
}
Tween ScaleX(Transform& target, float end, float duration) {
    return Axis(TweenPlug::LocalScale, target, 0, end, duration);
}
Tween ScaleY(Transform& target, float end, float duration) {
    return Axis(TweenPlug::LocalScale, target, 1, end, duration);
}
Tween ScaleZ(Transform& target, float end, float duration) {
    return Axis(TweenPlug::LocalScale, target, 2, end, duration);
}

Tween Fade(FadeTarget& target, float end, float duration) {
    TweenRef ref;
    // The pointer becomes void* as a FadeTarget*, the same type KillTarget's FadeTarget overload
    // converts from. In a class with several bases, such as CanvasGroup, that address can differ
    // from the object's own, so both places must use the same type.
    Make(ref, TweenPlug::Alpha, &target, duration, {end, 0, 0}, detail::kAllAxes);
    return Tween(ref);
}

Tween Size(RectTransform& target, Vector2 end, float duration) {
    TweenRef ref;
    // Cast to Transform* before the type is lost to void*, so that the stored address equals the
    // one KillTarget passes for this object.
    Make(ref, TweenPlug::SizeDelta, static_cast<Transform*>(&target), duration, end, detail::kAllAxes);
    return Tween(ref);
}

Tween AnchorPos(RectTransform& target, Vector2 end, float duration) {
    TweenRef ref;
    Make(ref, TweenPlug::AnchoredPosition, static_cast<Transform*>(&target), duration, end, detail::kAllAxes);
    return Tween(ref);
}

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    TweenRef ref;
    // There is no target object, so KillTarget has no address to find this tween by; stop it
    // through its handle or an id.
    TweenRecord& r = Make(ref, TweenPlug::Float, nullptr, duration, {end, 0, 0}, detail::kAllAxes);
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    return Tween(ref);
}

// The path mode is accepted but not used, as Full3D is its only value. The end value stays zero
// because the waypoints carry the destination; they are kept as given, and the path is not built
// here, since its first point is the position at the start.
Tween LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration, PathType type, PathMode,
                int resolution) {
    TweenRef ref;
    TweenRecord& r = Make(ref, TweenPlug::LocalPath, &target, duration, {}, detail::kAllAxes);
    r.waypoints = std::move(waypoints);
    r.pathType = type;
    r.resolution = resolution;
    return Tween(ref);
}

// The return type is qualified because inside this namespace the plain name Sequence means this
// function.
engine::Sequence Sequence() {
    return engine::Sequence(TweenManager::Current().Create(TweenPlug::Sequence, nullptr, 0.0f));
}

int Kill(std::string_view id, bool complete) {
    return TweenManager::Current().Kill(id, complete);
}
// Matches by address, so it concerns tweens made on this very Transform; a fade on a component of
// the same object is stored under its FadeTarget address instead.
int KillTarget(const Transform& target, bool complete) {
    return TweenManager::Current().KillTarget(static_cast<const void*>(&target), complete);
}
int KillTarget(const FadeTarget& target, bool complete) {
    return TweenManager::Current().KillTarget(static_cast<const void*>(&target), complete);
}
int Complete(std::string_view id) {
    return TweenManager::Current().Complete(id);
}
bool IsTweening(std::string_view id) {
    return TweenManager::Current().IsTweening(id);
}

} // namespace engine::Tweens
