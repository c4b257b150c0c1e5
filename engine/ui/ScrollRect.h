#pragma once
// A vertical scroll view: its own rectangle is the viewport, and its content (a child
// RectTransform anchored at the viewport's top, pivot at its top edge) is moved up and down
// by a finger dragged over it. A press counts for the view when it lands inside the
// viewport on the view's own graphics (a backdrop or anything inside the content); once the
// finger has moved DragThresholdPixels vertically it drags, and the button it pressed is let
// go without a click. The mouse wheel (or a touchpad's two-finger scroll) moves it too while
// the pointer is over the view: WheelStepUnits a step, away from the user towards the top.
// The content never moves past its top or bottom edge, and content
// shorter than the viewport does not move. Nothing is clipped: draw what must cover the
// scrolled content (a header) above the view.
#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

struct Finger;
class RectTransform;

class ScrollRect : public Component {
  public:
    static constexpr float DragThresholdPixels = 20.0f;
    static constexpr float WheelStepUnits = 160.0f;

    RectTransform* content() const { return _content; }
    void SetContent(RectTransform* content) { _content = content; }

    // How far the content is moved up, in the viewport's units: 0 shows its top.
    float scrollOffset() const;
    // Clamped to 0 .. MaxScrollOffset().
    void SetScrollOffset(float offset);
    // The content height beyond the viewport's (0 when it fits).
    float MaxScrollOffset() const;
    bool dragging() const { return _dragging; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // Whether a press at the point would count for the view.
    bool Takes(Vector2 screen) const;
    void OnFingerDown(Finger* finger);
    void OnFingerUpdate(Finger* finger);
    void OnFingerUp(Finger* finger);

    RectTransform* _content = nullptr;
    bool _tracking = false;
    bool _dragging = false;
    int _finger = 0;
    float _startOffset = 0.0f;
};

} // namespace engine
