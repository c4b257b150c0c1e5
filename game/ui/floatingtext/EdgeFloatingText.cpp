/*
 * Runs the round trip shared by the edge messages: jump to startHeight, tween in, wait, tween
 * back, return to the pool. A subclass sets startHeight first, since both legs are measured from
 * it.
 */
#include "game/ui/floatingtext/EdgeFloatingText.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

engine::RectTransform* EdgeFloatingText::Canvas() {
    if (!parentCanvasTransform) {
        engine::Transform* parent = transform().parent();
        // The cast gives null when the grandparent is not a RectTransform; a null is not kept as
        // the answer, so the next call looks again.
        parentCanvasTransform = parent ? dynamic_cast<engine::RectTransform*>(parent->parent()) : nullptr;
    }
    return parentCanvasTransform;
}

void EdgeFloatingText::MoveInAndBack(float distance, float inTime, engine::Ease inEase, float waitTime,
                                     float outTime, engine::Ease outEase) {
    ResetAnimation();
    engine::Tweens::MoveY(transform(), startHeight + distance, inTime)
        .SetEase(inEase)
        .OnComplete([this, outTime, outEase, waitTime] {
            // The way back is created only once the way in has ended; its delay is the wait.
            engine::Tweens::MoveY(transform(), startHeight, outTime)
                .SetEase(outEase)
                .SetDelay(waitTime)
                .OnComplete([this] { DestroySelf(); });
        });
}

void EdgeFloatingText::ResetAnimation() {
    transform().SetLocalPosition({0, 0, 0});
    // Comes after the local reset: MoveY sets the height alone and leaves the message over the
    // parent's origin sideways.
    engine::Tweens::MoveY(transform(), startHeight, 0.0f);
}
