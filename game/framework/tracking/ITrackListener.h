#pragma once
// Receives the feeds of the track keys it registered for with TrackingService::Track.
#include <any>
#include <vector>

using TrackArgs = std::vector<std::any>;

class ITrackListener {
  public:
    virtual ~ITrackListener() = default;
    virtual void OnTrackTriggered(const TrackArgs& args) = 0;
};
