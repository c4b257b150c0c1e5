/*
 * Keeps one list of listener and filter pairs per track key, in state held by the current
 * application. Track appends to a list, UnTrack erases from it, and Feed walks it backwards,
 * passing the arguments to each filter before the listener. A key must have been tracked once
 * before Feed or UnTrack finds it; otherwise they log a warning and do nothing.
 */
#include "game/framework/tracking/TrackingService.h"

#include "engine/core/AppState.h"
#include "engine/core/Log.h"

namespace {
struct TrackingState {
    TrackingService::TrackerTable trackers;
};

TrackingState& state() {
    return engine::AppState<TrackingState>();
}

bool AcceptAll(const TrackArgs&) {
    return true;
}
} // namespace

void TrackingService::Track(std::string_view trackType, ITrackListener* tracker, Filter filter) {
    TrackerTable& trackers = state().trackers;
    auto it = trackers.find(trackType);
    if (it == trackers.end()) {
        it = trackers.emplace(std::string(trackType), std::vector<Entry>{}).first;
    }
    // No stored filter is empty, so Feed can call it unchecked; calling an empty std::function
    // throws.
    if (!filter) {
        filter = &AcceptAll;
    }
    it->second.emplace_back(tracker, std::move(filter));
}

void TrackingService::UnTrack(std::string_view trackType, ITrackListener* tracker) {
    TrackerTable& trackers = state().trackers;
    auto it = trackers.find(trackType);
    if (it == trackers.end()) {
        engine::Log::Warning("TrackType not found in trackers" + std::string(trackType) + " From UnTrack");
        return;
    }
    auto& entries = it->second;
    for (auto e = entries.begin(); e != entries.end(); ++e) {
        // Filters are not compared: of two entries for one listener, the earlier goes.
        if (e->first == tracker) {
            entries.erase(e);
            return;
        }
    }
}

void TrackingService::Feed(std::string_view trackType, const TrackArgs& args) {
    TrackerTable& trackers = state().trackers;
    auto it = trackers.find(trackType);
    // A key whose listeners have all left keeps its empty list and passes without a warning.
    if (it == trackers.end()) {
        engine::Log::Warning("TrackType not found in trackers" + std::string(trackType) + " From Feed");
        return;
    }
    // Map nodes are stable, so the list survives keys added by listeners.
    std::vector<Entry>& entries = it->second;
    // With three entries, index 2 runs first; if it removes itself, 1 and 0 keep their places.
    for (size_t i = entries.size(); i-- > 0;) {
        // A listener that removed other entries may have shortened the list below us.
        if (i >= entries.size()) {
            continue;
        }
        // Copies: the call may add entries and move the list.
        Entry entry = entries[i];
        if (entry.second(args)) {
            entry.first->OnTrackTriggered(args);
        }
    }
}

const TrackingService::TrackerTable& TrackingService::Trackers() {
    return state().trackers;
}
