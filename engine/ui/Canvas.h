#pragma once
// A screen-space overlay: its RectTransform covers the whole screen (world units equal
// screen pixels, origin bottom-left) and follows the screen size. With a CanvasScaler on
// the same object its rectangle is measured in the scaler's reference pixels and its
// transform scales them to the screen. Canvases draw in
// ascending sorting order (equal orders in the order they were enabled), each one depth
// first in sibling order, so later siblings draw above earlier ones.
// Its object must have a RectTransform (GameObject::CreateUI).
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
  public:
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    RectTransform& rectTransform() const;
    // Matches the rectangle to the current screen size and scale when either changed.
    void RefreshScreen();
    // Screen pixels per canvas unit (1 without a scaler).
    float scaleFactor() const { return _scale; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int _sortingOrder = 0;
    Vector2 _screen{-1, -1};
    float _scale = 1.0f;
};

} // namespace engine
