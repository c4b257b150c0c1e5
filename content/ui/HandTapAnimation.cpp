/*
 * Plays a looping tap for as long as the hand's animator is active: Update compares that state
 * with _playing and calls Play or Stop on a change, so a running sequence is not rebuilt every
 * frame.
 */
#include "content/ui/HandTapAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace content::ui {

void HandTapAnimation::Update() {
    bool wanted = animator && animator->isActiveAndEnabled();
    if (wanted && !_playing) {
        Play();
    } else if (!wanted && _playing) {
        Stop();
    }
}

void HandTapAnimation::Play() {
    _playing = true;
    _tap = engine::Tweens::Sequence();
    if (picture) {
        _tap.Append(engine::Tweens::Scale(*picture, PressedScale, 0.18f).SetEase(engine::Ease::OutQuad))
            .Append(engine::Tweens::Scale(*picture, 1.0f, 0.22f).SetEase(engine::Ease::OutBack));
    }
    if (ring) {
        engine::Transform& t = ring->transform();
        t.SetLocalScale({0.3f, 0.3f, 1});
        ring->SetAlpha(0.0f);
        _tap.Insert(0.12f, engine::Tweens::Scale(t, 1.3f, 0.5f).SetEase(engine::Ease::OutQuad));
        // The getter returns a constant, so the fade starts from 0.9 although the ring's alpha was
        // just set to 0.
        _tap.Insert(0.12f, engine::Tweens::To([] { return 0.9f; }, [this](float a) { ring->SetAlpha(a); },
                                              0.0f, 0.5f));
    }
    _tap.AppendInterval(0.45f);
    _tap.SetLoops(-1, engine::LoopType::Restart).SetUpdate(true);
}

void HandTapAnimation::Stop() {
    _playing = false;
    // The sequence loops without end, so it must be killed before the scale and alpha are reset,
    // or it would overwrite them.
    _tap.Kill();
    if (picture) {
        picture->SetLocalScale({1, 1, 1});
    }
    if (ring) {
        ring->SetAlpha(0.0f);
    }
}

} // namespace content::ui
