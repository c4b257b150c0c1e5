#pragma once
// A path through points (the first is where it starts), sampled into a polyline:
// CatmullRom curves get `resolution` pieces per segment, Linear ones one. Positions are
// taken at a fraction of the polyline's length, so a tween along it moves at constant
// speed and reaches each point at that point's share of the length.
#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

#include <vector>

namespace engine {

class TweenPath {
  public:
    void Build(const std::vector<Vector3>& points, PathType type, int resolution);
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    // Exactly the last point at 1; beyond [0, 1] it continues along the end pieces.
    Vector3 At(float fraction) const;
    Vector3 End() const { return _samples.empty() ? Vector3{} : _samples.back(); }

  private:
    std::vector<Vector3> _samples;
    std::vector<float> _lengths;
};

} // namespace engine
