#pragma once
// A publish-and-subscribe registry keyed by track text. Listeners are not owned: one must
// UnTrack itself before it goes away. Feed calls the accepting listeners of a key from the
// last registered to the first, so a listener may UnTrack itself inside its call.
// Main thread only; the registry belongs to the current Application.
#include "game/framework/tracking/ITrackListener.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TrackingService {
  public:
    using Filter = std::function<bool(const TrackArgs&)>;
    using Entry = std::pair<ITrackListener*, Filter>;
    using TrackerTable = std::map<std::string, std::vector<Entry>, std::less<>>;

    // An empty filter accepts every argument list. Registering twice gives two entries.
    static void Track(std::string_view trackType, ITrackListener* tracker, Filter filter = {});
    // Removes the first entry of that listener under the key.
    static void UnTrack(std::string_view trackType, ITrackListener* tracker);
    static void Feed(std::string_view trackType, const TrackArgs& args = {});

    // Keys keep their (possibly empty) lists once created.
    static const TrackerTable& Trackers();
};
