#pragma once
// Making and controlling tweens of the current Application:
//   Tweens::Move(transform, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).SetId("x")
//       .OnComplete([] { ... });
// Durations are in seconds, angles in degrees. Targets are held by plain pointer and must
// outlive their tweens (scene objects live as long as the Application). Every tween
// starts at the next tween update and reads its start values then (see TweenManager).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class FadeTarget;
class RectTransform;
class Transform;

namespace Tweens {

// World and local position; the one-axis forms leave the other axes free for other tweens.
Tween Move(Transform& target, Vector3 end, float duration);
Tween MoveX(Transform& target, float end, float duration);
Tween MoveY(Transform& target, float end, float duration);
Tween MoveZ(Transform& target, float end, float duration);
Tween LocalMove(Transform& target, Vector3 end, float duration);
Tween LocalMoveX(Transform& target, float end, float duration);
Tween LocalMoveY(Transform& target, float end, float duration);
Tween LocalMoveZ(Transform& target, float end, float duration);

// World or local rotation to Euler angles, or by a rotation vector in LocalAxisAdd mode.
Tween Rotate(Transform& target, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& target, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
// Adds degrees about an axis of the target's own frame to its local rotation.
Tween LocalAxisAdd(Transform& target, Vector3 axis, float degrees, float duration);

// Local scale.
Tween Scale(Transform& target, float end, float duration);
Tween Scale(Transform& target, Vector3 end, float duration);
Tween ScaleX(Transform& target, float end, float duration);
Tween ScaleY(Transform& target, float end, float duration);
Tween ScaleZ(Transform& target, float end, float duration);

// Opacity of an image, canvas group or other fade target.
Tween Fade(FadeTarget& target, float end, float duration);
// Size delta and anchored position of a rect transform.
Tween Size(RectTransform& target, Vector2 end, float duration);
Tween AnchorPos(RectTransform& target, Vector2 end, float duration);

// A float read once from getter at the start; setter receives every step's value.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

// Local position along a path from the current position through the waypoints (local
// coordinates), with `resolution` pieces per curved segment; see TweenPath for timing.
Tween LocalPath(Transform& target, std::vector<Vector3> waypoints, float duration,
                PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D, int resolution = 10);

engine::Sequence Sequence();

// Top-level tweens and sequences only (not those inside a sequence). Each returns how many
// it affected. Kill stops them without completing unless complete is set.
int Kill(std::string_view id, bool complete = false);
int KillTarget(const Transform& target, bool complete = false);
int KillTarget(const FadeTarget& target, bool complete = false);
int Complete(std::string_view id);
bool IsTweening(std::string_view id);

} // namespace Tweens
} // namespace engine
