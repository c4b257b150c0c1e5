/*
 * Turns waypoints into a polyline with running lengths, then answers positions by distance along
 * it. Build fills _samples and _lengths in step, one length per sample starting at 0, and At
 * relies on that pairing to search one array and interpolate in the other.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

namespace {
// Gives p1 at s = 0 and p2 at s = 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float s) {
    float s2 = s * s;
    float s3 = s2 * s;
    return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
           0.5f;
}
} // namespace

void TweenPath::Build(const std::vector<Vector3>& points, PathType type, int resolution) {
    _samples.clear();
    _lengths.clear();
    if (points.empty()) {
        return;
    }
    // At least one piece, so a resolution of zero or less gives straight segments.
    int pieces = type == PathType::CatmullRom ? std::max(resolution, 1) : 1;
    size_t n = points.size();
    _samples.push_back(points[0]);
    for (size_t j = 0; j + 1 < n; ++j) {
        Vector3 p1 = points[j];
        Vector3 p2 = points[j + 1];
        // The open ends mirror their neighbour so the curve leaves and arrives smoothly.
        Vector3 p0 = j > 0 ? points[j - 1] : p1 * 2.0f - p2;
        Vector3 p3 = j + 2 < n ? points[j + 2] : p2 * 2.0f - p1;
        for (int i = 1; i < pieces; ++i) {
            _samples.push_back(
                CatmullRom(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(pieces)));
        }
        // The waypoint itself, not the curve's rounding of it.
        _samples.push_back(p2);
    }
    _lengths.reserve(_samples.size());
    float total = 0.0f;
    _lengths.push_back(0.0f);
    for (size_t i = 1; i < _samples.size(); ++i) {
        total += Vector3::Distance(_samples[i - 1], _samples[i]);
        _lengths.push_back(total);
    }
}

Vector3 TweenPath::At(float fraction) const {
    if (_samples.empty()) {
        return {};
    }
    if (_samples.size() == 1 || fraction == 1.0f) {
        return _samples.back();
    }
    float total = _lengths.back();
    if (total <= 0.0f) {
        return fraction < 1.0f ? _samples.front() : _samples.back();
    }
    float d = fraction * total;
    size_t i = static_cast<size_t>(std::upper_bound(_lengths.begin(), _lengths.end(), d) - _lengths.begin());
    // With lengths 0, 3, 10, fraction 0.5 gives d = 5, piece 1 and f = 2/7. Fraction 1.2 gives d =
    // 12, clamped to piece 1 with f = 9/7, which runs past the end.
    i = std::clamp<size_t>(i == 0 ? 0 : i - 1, 0, _samples.size() - 2);
    float piece = _lengths[i + 1] - _lengths[i];
    float f = piece > 0.0f ? (d - _lengths[i]) / piece : 0.0f;
    return Vector3::LerpUnclamped(_samples[i], _samples[i + 1], f);
}

} // namespace engine
