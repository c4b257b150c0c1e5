/*
 * Maps each named pulse to one call on the static HapticFeedback interface and keeps no state of
 * its own. Because the on/off switch lives in the plug-in, every instance acts on the same one.
 */
#include "game/framework/haptics/TapticHapticProvider.h"

#include "game/framework/installer/GameInstaller.h"
#include "game/framework/settings/SettingManager.h"
#include "services/haptics/HapticFeedback.h"

using services::HapticFeedback;
using services::HapticPulse;

std::unique_ptr<IHapticProvider> TapticHapticProvider::CreateSelf() const {
    return std::make_unique<TapticHapticProvider>();
}

void TapticHapticProvider::Initialize(ReadyCallback onReady) {
    float haptic = 0.0f;
    // Goes through the global installer instance, so both it and the setting manager must exist by
    // now; HapticManager awaits the manager before calling. The switch is set before onReady, so a
    // pulse played from that callback already obeys the setting.
    GameInstaller::Instance()->SystemLocator().SettingManager()->GetSetting(SettingType::Haptic, haptic);
    SetHapticState(haptic);
    if (onReady) {
        onReady();
    }
}

void TapticHapticProvider::SetHapticState(float hapticVolume) {
    // The setting works as a switch, not a strength: 0.3 and 1.0 both turn haptics on, 0 turns
    // them off.
    HapticFeedback::SetHapticsActive(hapticVolume > 0.0f);
}

void TapticHapticProvider::Success() {
    HapticFeedback::Play(HapticPulse::Success);
}

void TapticHapticProvider::Failure() {
    HapticFeedback::Play(HapticPulse::Failure);
}

void TapticHapticProvider::Heavy() {
    HapticFeedback::Play(HapticPulse::HeavyImpact);
}

void TapticHapticProvider::Light() {
    HapticFeedback::Play(HapticPulse::LightImpact);
}

void TapticHapticProvider::ContinuousHaptic(float, float, float) {
    // Tests the switch itself before the plain vibration, unlike the Play calls in this class. The
    // amplitude, frequency and duration are ignored.
    if (HapticFeedback::HapticsActive()) {
        HapticFeedback::Vibrate();
    }
}

void TapticHapticProvider::Medium() {
    HapticFeedback::Play(HapticPulse::MediumImpact);
}

void TapticHapticProvider::Warning() {
    HapticFeedback::Play(HapticPulse::Warning);
}

void TapticHapticProvider::CustomHaptic(CustomHapticData) {
    HapticFeedback::Play(HapticPulse::Selection);
}
