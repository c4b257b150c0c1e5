/*
 * Turns one TutorialUIData into the visible state of the overlay. Show clears what the last step
 * left, then applies tap, slide, mask and hide parts in that order, so a later part overrides an
 * earlier one. The slide animation runs on its own under a shared tween id, and Hide stops it by
 * that id. Each scene reference is checked before use, so a template without some of them still
 * shows the rest.
 */
#include "game/ui/tutorial/TutorialBlocker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
void SetActive(engine::GameObject* go, bool active) {
    if (go) {
        go->SetActive(active);
    }
}
} // namespace

// Leaves the hand object, the description and any running slide tween alone; Show and Hide deal
// with those.
void TutorialBlocker::Reset() {
    SetActive(maskCircle, false);
    SetActive(maskBox, false);
    SetActive(customBox, false);
    if (handAnimator) {
        handAnimator->SetEnabled(false);
    }
    // A slide fades the hand image towards alpha 0, so a step that ends mid-fade needs opaque
    // white put back here.
    if (handImage) {
        handImage->SetColor({1, 1, 1, 1});
    }
    SetActive(raycastBlocker, false);
}

void TutorialBlocker::SetDescription(const std::string& desc, engine::Color color) {
    if (!descriptiontext) {
        return;
    }
    descriptiontext->SetText(desc);
    descriptiontext->SetColor(color.a > 0.0f ? color : engine::Color::white());
}

void TutorialBlocker::Show(std::shared_ptr<IBaseUIData> data) {
    // The cast gives null both for null data and for data of another type, and both take the
    // warning branch below.
    _tutorialData = std::dynamic_pointer_cast<TutorialUIData>(data);
    Reset();
    if (!_tutorialData) {
        // Nothing to point at: the overlay stays empty and blocks nothing.
        engine::Log::Warning("TutorialBlocker shown without tutorial data");
        SetActive(hand ? &hand->gameObject() : nullptr, false);
        SetDescription("", engine::Color::clear());
        BlockerBase::Show(data);
        return;
    }
    if (_tutorialData->tapData) {
        ShowTap(*_tutorialData->tapData);
    }
    if (_tutorialData->slideData) {
        ShowSlide(*_tutorialData->slideData);
    }
    if (_tutorialData->maskData) {
        ShowMask(*_tutorialData->maskData);
    }
    // Comes last because a tap or slide above may just have activated the hand. Their description
    // stays visible.
    if (_tutorialData->hideData) {
        SetActive(hand ? &hand->gameObject() : nullptr, false);
        SetActive(raycastBlocker, true);
        SetActive(customBox, false);
    }
    BlockerBase::Show(data);
}

void TutorialBlocker::ShowTap(const TutorialTapData& tap) {
    if (hand) {
        hand->gameObject().SetActive(true);
        hand->SetPosition(tap.posStart);
    }
    if (tap.animated && handAnimator) {
        handAnimator->SetEnabled(true);
    }
    SetDescription(tap.description, tap.textColor);
}

// Builds one loop: shrink from 1.2 to 1 in 0.2 s, pause 0.3 s, move in 0.5 s, so the hand arrives
// 1.0 s into the loop, then the image fades out. Without a hand the loop holds only the fade.
void TutorialBlocker::ShowSlide(const TutorialSlideData& slide) {
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (hand) {
        hand->gameObject().SetActive(true);
        // Placed outside the sequence, so it is not one of the looped steps.
        engine::Tweens::AnchorPos(*hand, {slide.posStart.x, slide.posStart.y}, 0.0f);
        hand->SetLocalScale({1.2f, 1.2f, 0.0f});
        sequence.Append(
            engine::Tweens::Scale(*hand, engine::Vector3{1, 1, 1}, 0.2f).SetEase(engine::Ease::Linear));
        sequence.AppendInterval(0.3f);
        sequence.Append(engine::Tweens::AnchorPos(*hand, {slide.posEnd.x, slide.posEnd.y}, 0.5f));
    }
    if (handImage) {
        engine::Image* image = handImage;
        // Colours above 1 are clamped when drawn: this is opaque white.
        sequence.Append(engine::Tweens::Fade(*image, 0.0f, 0.5f).SetDelay(0.5f).OnComplete([image] {
            image->SetColor({255, 255, 255, 1});
        }));
    }
    sequence.SetLoops(-1, engine::LoopType::Restart).SetId(HandTweenId).SetUpdate(true);
    if (slide.animated && handAnimator) {
        handAnimator->SetEnabled(true);
    }
    SetDescription(slide.description, slide.textColor);
}

void TutorialBlocker::ShowMask(const MaskData& mask) {
    engine::GameObject* target = nullptr;
    if (mask.type == MaskType::Circle) {
        target = maskCircle;
    } else if (mask.type == MaskType::Square) {
        target = maskBox;
    }
    // Covers a mask type other than circle or square as well as a reference the template left
    // unset; both masks then stay off, as Reset put them.
    if (!target) {
        return;
    }
    target->SetActive(true);
    // A size of 250 by 100 gives a scale of 2.5 by 1.
    target->transform().SetLocalScale({mask.size.x / 100.0f, mask.size.y / 100.0f, 1.0f});
}

void TutorialBlocker::Hide() {
    Reset();
    engine::Log::Info("TutorialPanel Hide");
    engine::Tweens::Kill(HandTweenId);
    BlockerBase::Hide();
}
