#pragma once
// The gear in a top corner of the in-game overlay that unfolds a small menu with the sound
// and haptic toggles. A toggle flips its stored setting between 0 and 1 through the
// SettingManager (in the document only; it reaches the disk with the next save), whose
// change event makes the audio and haptic managers follow at once. The menu opens and
// closes with scale tweens under the id "SettingsPop" and background size tweens without
// an id. The references are set by the template; the setting manager must be registered
// before the component starts.
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

class SettingsButton : public engine::Component {
  public:
    static constexpr const char* PopTweenId = "SettingsPop";
    static constexpr float OpenWidth = 300.0f;
    static constexpr float ClosedWidth = 120.0f;

    engine::Button* settingsButton = nullptr;
    engine::Button* hapticButton = nullptr;
    engine::Image* hapticImage = nullptr;
    const engine::Sprite* hapticOn = nullptr;
    const engine::Sprite* hapticOff = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Image* soundImage = nullptr;
    const engine::Sprite* soundOn = nullptr;
    const engine::Sprite* soundOff = nullptr;
    engine::Image* settingImage = nullptr;
    const engine::Sprite* settingTouched = nullptr;
    const engine::Sprite* settingNormal = nullptr;
    engine::RectTransform* settingsImage = nullptr;
    bool isMenuOn = false;

    // On when the stored number is above 0 (a setting never stored reads 1). Setting either
    // flips the stored number to 0 or 1, whatever the value given, and refreshes the sprite.
    bool isHapticOn() const;
    void SetIsHapticOn(bool value);
    bool isSoundOn() const;
    void SetIsSoundOn(bool value);

    // The click bindings of the gear and the two toggles.
    void OnSettingsButtonClick();
    void OnHapticButtonClick();
    void OnSoundButtonClick();

    void UpdateHapticButton();
    void UpdateSoundButton();

  protected:
    void Start() override;
};
