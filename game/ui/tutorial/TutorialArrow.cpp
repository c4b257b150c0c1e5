/*
 * Builds one endless tween sequence when the component awakes and keeps it in a member. Without an
 * arrow object it returns early, so no sequence is made.
 */
#include "game/ui/tutorial/TutorialArrow.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void TutorialArrow::Awake() {
    if (!arrowObject) {
        return;
    }
    engine::Transform& arrow = arrowObject->transform();
    sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::LocalMoveY(arrow, 2.0f, 0.5f).SetEase(engine::Ease::InOutSine))
        .Append(engine::Tweens::LocalMoveY(arrow, 1.3f, 0.5f).SetEase(engine::Ease::InOutSine));
    sequence.SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
}
