/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle.
 * The setters store their value and call Relayout, which carries the change down through
 * rect-transform children. A local position set directly goes the other way, through
 * SyncAnchoredFromLocal. Sizes are not cached: rect() climbs through the parents on each call.
 */
#include "engine/scene/RectTransform.h"

namespace engine {

namespace {
struct Layout {
    Vector2 size;
    Vector2 reference;
};

// On one axis, a parent from -100 with width 200, anchors 0 and 1, pivot 0.5 and size delta -20
// gives a span of 200, a size of 180 and a reference point at 0.
Layout Compute(Rect p, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta) {
    Vector2 amin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vector2 amax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    Vector2 span = amax - amin;
    return {span + sizeDelta, amin + Vector2::Scale(span, pivot)};
}
} // namespace

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) {
        return p->rect();
    }
    // Reached for a plain Transform parent as well as for none. With an empty rectangle the anchor
    // span is zero, so the size is the size delta alone.
    return _hasRootRect ? _rootRect : Rect{};
}

Rect RectTransform::rect() const {
    Layout l = Compute(ParentRect(), _anchorMin, _anchorMax, _pivot, _sizeDelta);
    return {-_pivot.x * l.size.x, -_pivot.y * l.size.y, l.size.x, l.size.y};
}

Rect RectTransform::WorldRect() const {
    Rect r = rect();
    Vector3 a = TransformPoint({r.x, r.y, 0});
    Vector3 b = TransformPoint({r.x + r.width, r.y + r.height, 0});
    // A negative scale can swap the corners; ordering them keeps width and height from going
    // negative.
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::Relayout() {
    Layout l = Compute(ParentRect(), _anchorMin, _anchorMax, _pivot, _sizeDelta);
    // Written straight to the field: SetLocalPosition would call the hook that derives the
    // anchored position back from it. z is left as it was.
    _localPosition.x = l.reference.x + _anchoredPosition.x;
    _localPosition.y = l.reference.y + _anchoredPosition.y;
    for (Transform* c : children()) {
        if (auto* rc = dynamic_cast<RectTransform*>(c)) {
            rc->Relayout();
        }
    }
}

void RectTransform::SyncAnchoredFromLocal() {
    Layout l = Compute(ParentRect(), _anchorMin, _anchorMax, _pivot, _sizeDelta);
    _anchoredPosition = {_localPosition.x - l.reference.x, _localPosition.y - l.reference.y};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    _anchorMin = v;
    Relayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    _anchorMax = v;
    Relayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Relayout();
}
void RectTransform::SetPivot(Vector2 v) {
    _pivot = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    Relayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    _sizeDelta = v;
    Relayout();
}
void RectTransform::SetRootRect(Rect r) {
    _hasRootRect = true;
    _rootRect = r;
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect p = ParentRect();
    Vector2 delta = _sizeDelta;
    if (axis == 0) {
        // With anchors 0.25 and 0.75 in a parent 400 wide, a size of 300 needs a delta of 300 -
        // 200 = 100.
        delta.x = size - (_anchorMax.x - _anchorMin.x) * p.width;
    } else {
        delta.y = size - (_anchorMax.y - _anchorMin.y) * p.height;
    }
    // The size it already has lays nothing out again (a fitting layout sets it every frame).
    if (delta == _sizeDelta) {
        return;
    }
    _sizeDelta = delta;
    Relayout();
}

} // namespace engine
