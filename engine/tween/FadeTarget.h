#pragma once
// Something whose opacity a fade tween can drive (UI images, canvas groups).

namespace engine {

class FadeTarget {
  public:
    virtual ~FadeTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

} // namespace engine
