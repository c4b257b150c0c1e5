/*
 * Fires a trigger from the keyboard through an animator that is looked up on first use and then
 * kept; without an animator the key press does nothing, and the next one searches again.
 */
#include "game/gameplay/stacks/TestAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/GameObject.h"

engine::Animator* TestAnimationController::Animator() {
    if (!_animator) {
        _animator = GetComponent<engine::Animator>();
    }
    return _animator;
}

void TestAnimationController::PlayAnimation(const std::string& animationName) {
    if (engine::Animator* animator = Animator()) {
        animator->SetTrigger(animationName);
    }
}

void TestAnimationController::Update() {
    if (engine::Keyboard::Instance().GetKeyDown(engine::Key::Space)) {
        PlayAnimation("_test");
    }
}
