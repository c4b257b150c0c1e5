#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::DisplayColor() const {
    Color c = _color * _tint;
    c.a *= CanvasGroup::AlphaAt(transform());
    return c;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    if (!_raycastTarget || !isActiveAndEnabled()) {
        return false;
    }
    RectTransform* rt = rectTransform();
    if (!rt) {
        return false;
    }
    Rect r = rt->WorldRect();
    if (r.width <= 0.0f || r.height <= 0.0f || !r.Contains(screenPoint)) {
        return false;
    }
    return CanvasGroup::BlocksRaycastsAt(transform());
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().rectTransform();
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

} // namespace engine
