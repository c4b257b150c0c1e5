#pragma once
// Scales the canvas on its object so that layouts made for a reference resolution look the
// same on every screen. The canvas's rectangle is the screen measured in reference pixels
// (width screen / scale) and its transform carries the scale, so world coordinates under the
// canvas stay screen pixels. The scale is a blend, in log space, of screen width over
// reference width (match 0) and screen height over reference height (match 1), or, in the
// Expand mode, the smaller of the two, so that the whole reference rectangle fits the screen
// and the canvas grows past it along the other side (anchored widgets follow the edges).
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    Vector2 referenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 size);
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    ScreenMatchMode screenMatchMode() const { return _mode; }
    void SetScreenMatchMode(ScreenMatchMode mode);

    // Screen pixels per reference pixel for a screen of this size; 1 for an empty screen
    // or reference.
    float ScaleFactor(Vector2 screen) const;

  protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

  private:
    void Refresh();

    Vector2 _reference{1080, 1920};
    float _match = 0.0f;
    ScreenMatchMode _mode = ScreenMatchMode::MatchWidthOrHeight;
};

} // namespace engine
