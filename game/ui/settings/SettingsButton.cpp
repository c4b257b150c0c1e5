/*
 * Turns clicks on the gear and its toggles into stored settings, sprites and tweens. Both toggles
 * share the same helpers: a click flips the stored number, then the image is redrawn from a fresh
 * read, so the sprite follows the store and not a local copy. isMenuOn alone decides whether a
 * gear click opens or closes, and it changes at the click, not when the tweens end, so a click in
 * the middle of an animation reverses it.
 */
#include "game/ui/settings/SettingsButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/settings/SettingManager.h"

namespace {

SettingManager& Settings() {
    return *GameInstaller::Instance()->SystemLocator().SettingManager();
}

bool IsOn(SettingType type) {
    float value = 0.0f;
    Settings().GetSetting(type, value);
    return value > 0.0f;
}

// The only writer stores the opposite of what is stored now.
void Flip(SettingType type) {
    // A stored 0 becomes 1, and a number above 0, such as 0.5, becomes 0.
    Settings().SetSetting(type, IsOn(type) ? 0.0f : 1.0f);
}

void Show(engine::Image* image, const engine::Sprite* sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

// Sets the button's scale at once, then tweens it under the pop id.
engine::Tween Pop(engine::Button& button, float from, float to, float duration, float delay,
                  engine::Ease ease) {
    engine::Transform& t = button.transform();
    // Set here because the tween may start late: during a 0.1 s delay the button holds this scale,
    // not the one a killed tween left behind.
    t.SetLocalScale({from, from, from});
    return engine::Tweens::Scale(t, engine::Vector3{to, to, to}, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(SettingsButton::PopTweenId);
}

} // namespace

bool SettingsButton::isHapticOn() const {
    return IsOn(SettingType::Haptic);
}

void SettingsButton::SetIsHapticOn(bool) {
    Flip(SettingType::Haptic);
    UpdateHapticButton();
}

bool SettingsButton::isSoundOn() const {
    return IsOn(SettingType::Sound);
}

void SettingsButton::SetIsSoundOn(bool) {
    Flip(SettingType::Sound);
    UpdateSoundButton();
}

void SettingsButton::Start() {
    // Scale 0 hides both toggles, which matches isMenuOn starting as false.
    for (engine::Button* b : {hapticButton, soundButton}) {
        if (b) {
            b->transform().SetLocalScale({0, 0, 0});
        }
    }
    UpdateSoundButton();
    UpdateHapticButton();
}

void SettingsButton::UpdateHapticButton() {
    Show(hapticImage, isHapticOn() ? hapticOn : hapticOff);
}

void SettingsButton::UpdateSoundButton() {
    Show(soundImage, isSoundOn() ? soundOn : soundOff);
}

void SettingsButton::OnHapticButtonClick() {
    SetIsHapticOn(!isHapticOn());
}

void SettingsButton::OnSoundButtonClick() {
    SetIsSoundOn(!isSoundOn());
}

void SettingsButton::OnSettingsButtonClick() {
    // Stops pops that are still waiting or running, so that an old shrink and a new growth do not
    // drive the same scale.
    engine::Tweens::Kill(PopTweenId);
    if (!isMenuOn) {
        isMenuOn = true;
        Show(settingImage, settingTouched);
        if (settingsImage) {
            engine::Tweens::Size(*settingsImage, {OpenWidth, settingsImage->sizeDelta().y}, 0.25f)
                .SetEase(engine::Ease::OutBack);
        }
        if (hapticButton) {
            Pop(*hapticButton, 0, 1, 0.25f, 0.0f, engine::Ease::OutBack);
        }
        if (soundButton) {
            Pop(*soundButton, 0, 1, 0.25f, 0.1f, engine::Ease::OutBack);
        }
        return;
    }
    Show(settingImage, settingNormal);
    // The height is read now and captured by value, for use after the shrink. The sound toggle
    // shrinks from 0 to 0.2 s and the haptic one from 0.1 to 0.3 s, while the background narrows
    // from 0.2 to 0.4 s.
    engine::Vector2 target{ClosedWidth, settingsImage ? settingsImage->sizeDelta().y : 0.0f};
    isMenuOn = false;
    if (hapticButton) {
        Pop(*hapticButton, 1, 0, 0.2f, 0.1f, engine::Ease::InBack);
    }
    if (soundButton) {
        // A killed shrink never completes, so a quick reopen keeps the background wide.
        Pop(*soundButton, 1, 0, 0.2f, 0.0f, engine::Ease::InBack).OnComplete([this, target] {
            if (settingsImage) {
                engine::Tweens::Size(*settingsImage, target, 0.2f).SetEase(engine::Ease::InBack);
            }
        });
    }
}
