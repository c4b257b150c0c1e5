#pragma once
// Stand-in for the haptic feedback plug-in: one global on/off switch and eight pulse kinds,
// each requested without arguments. A pulse requested while the switch is on is counted
// and logged at information level as "Haptic: " and its name; while it is off nothing
// happens. The switch starts on. State belongs to the current Application.
#include <cstddef>
#include <string_view>

namespace services {

enum class HapticPulse {
    Success,
    Failure,
    Warning,
    Selection,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Vibration
};

class HapticFeedback {
  public:
    static void SetHapticsActive(bool active);
    static bool HapticsActive();

    static void Play(HapticPulse pulse);
    static void Vibrate() { Play(HapticPulse::Vibration); }

    // Pulses felt since the Application started (or since ResetCounts).
    static std::size_t Count(HapticPulse pulse);
    static std::size_t TotalCount();
    static void ResetCounts();

    // "light impact", "plain vibration" ...
    static std::string_view Name(HapticPulse pulse);
};

} // namespace services
