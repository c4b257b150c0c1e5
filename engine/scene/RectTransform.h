#pragma once
// A transform for UI: anchors (fractions of the parent's rectangle), pivot (fraction of
// its own rectangle), anchored position (pivot relative to the anchor reference point)
// and size delta (size beyond the distance between the anchors). Sizes are in the
// parent's local units; on a screen-space canvas they are pixels.
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Transform {
  public:
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Size along one axis, keeping anchors: sizeDelta becomes size minus the anchor span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    // Axis-aligned rectangle in world space (rotation ignored); on an overlay canvas, screen pixels.
    Rect WorldRect() const;

    // A rect transform without a rect-transform parent (a canvas) takes its parent
    // rectangle from its owner; on an overlay canvas that is the screen.
    void SetRootRect(Rect r);

    // Recomputes the local position from the layout, then that of rect-transform children.
    void Relayout();

  protected:
    void OnParentChanged() override { Relayout(); }
    void OnLocalPositionChanged() override { SyncAnchoredFromLocal(); }

  private:
    Rect ParentRect() const;
    void SyncAnchoredFromLocal();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    bool _hasRootRect = false;
    Rect _rootRect;
};

} // namespace engine
