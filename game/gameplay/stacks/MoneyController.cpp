/*
 * Dresses a banknote for its colour, forwards animation triggers to the animator of the shown
 * child, and hands the banknote back to its pool.
 */
#include "game/gameplay/stacks/MoneyController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/pool/PoolManager.h"

void MoneyController::Initialize(::StackColor color) {
    Color = color;
    for (const Meshes& meshes : _meshesList) {
        if (!meshes.gameObject) {
            continue;
        }
        const bool shown = meshes.stackColor == color;
        meshes.gameObject->SetActive(shown);
        if (shown) {
            Animator = meshes.gameObject->GetComponent<engine::Animator>();
        }
    }
    // A reused banknote may still be tilted: a flight that was killed midway never ran the landing
    // callback that straightens it.
    transform().SetLocalRotation(engine::Quaternion::identity());
    engine::Tweens::Scale(transform(), 1.0f, 0.0f);
}

void MoneyController::PlayUpAnimation() {
    Play("UP");
}

void MoneyController::PlayDownAnimation() {
    Play("DOWN");
}

void MoneyController::PlayLastDown() {
    Play("DOWN_LAST");
}

void MoneyController::Play(const char* trigger) {
    // A banknote never initialised with a colour that has a child has no animator yet.
    if (Animator) {
        Animator->SetTrigger(trigger);
    }
}

void MoneyController::DestroySelf() {
    // Killed before the return, or the flight would go on moving a banknote that the pool may
    // already have given to another stack.
    Flight.Kill();
    engine::Tweens::Scale(transform(), 1.0f, 0.0f);
    GameInstaller::Instance()->SystemLocator().PoolManager()->Destroy("Money", this);
}
