/*
 * Counts and logs haptic pulses by kind, in state shared through the current Application. Play is
 * where the counts rise, and it checks the switch first; reading, totalling and resetting the
 * counts work the same with the switch on or off.
 */
#include "services/haptics/HapticFeedback.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"

#include <array>
#include <string>

namespace services {

namespace {
// Must match the number of HapticPulse enumerators, since their values index counts directly:
// Success is 0 and Vibration, the last, is 7. A new kind needs this raised and a case added in
// Name.
constexpr std::size_t PulseKinds = 8;

struct HapticState {
    bool active = true;
    std::array<std::size_t, PulseKinds> counts{};
};

HapticState& state() {
    return engine::AppState<HapticState>();
}
} // namespace

void HapticFeedback::SetHapticsActive(bool active) {
    state().active = active;
}

bool HapticFeedback::HapticsActive() {
    return state().active;
}

void HapticFeedback::Play(HapticPulse pulse) {
    HapticState& s = state();
    if (!s.active) {
        return;
    }
    ++s.counts[static_cast<std::size_t>(pulse)];
    engine::Log::Info("Haptic: " + std::string(Name(pulse)));
}

std::size_t HapticFeedback::Count(HapticPulse pulse) {
    return state().counts[static_cast<std::size_t>(pulse)];
}

std::size_t HapticFeedback::TotalCount() {
    std::size_t total = 0;
    for (std::size_t c : state().counts) {
        total += c;
    }
    return total;
}

void HapticFeedback::ResetCounts() {
    state().counts.fill(0);
}

std::string_view HapticFeedback::Name(HapticPulse pulse) {
    switch (pulse) {
    case HapticPulse::Success:
        return "success";
    case HapticPulse::Failure:
        return "failure";
    case HapticPulse::Warning:
        return "warning";
    case HapticPulse::Selection:
        return "selection";
    case HapticPulse::LightImpact:
        return "light impact";
    case HapticPulse::MediumImpact:
        return "medium impact";
    case HapticPulse::HeavyImpact:
        return "heavy impact";
    case HapticPulse::Vibration:
        return "plain vibration";
    }
    // Reached only by a value outside the enumerators. Without a default case, compilers can warn
    // when a new kind is not handled.
    return "unknown";
}

} // namespace services
