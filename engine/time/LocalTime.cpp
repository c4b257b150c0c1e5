/*
 * Reads the current instant through a DateSource pointer kept in the Application's state, falling
 * back to one shared system source while that pointer is null.
 */
#include "engine/time/LocalTime.h"

#include "engine/core/AppState.h"

namespace engine {

namespace {
struct LocalTimeState {
    DateSource* source = nullptr;
};
} // namespace

std::chrono::system_clock::time_point LocalTime::Now() {
    static const SystemDateSource system;
    DateSource* source = AppState<LocalTimeState>().source;
    return source ? source->Now() : system.Now();
}

void LocalTime::SetSource(DateSource* source) {
    AppState<LocalTimeState>().source = source;
}

} // namespace engine
